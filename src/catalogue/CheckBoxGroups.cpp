#include "catalogue/CheckBoxGroups.h"

void ToggleCheckBox(PageField& field) {
    field.setCaption(field.caption() == "[  ]" ? "[X]" : "[  ]");
}

void ClearGroupMates(PageFieldSet& page, std::string_view prefix, std::string_view letters,
                     const PageField& clicked) {
    const std::string clickedName = clicked.name();
    auto member = [&prefix](char letter) { return std::string(prefix) + letter; };
    bool inGroup = false;
    for (char letter : letters)
        inGroup = inGroup || member(letter) == clickedName;
    if (!inGroup)
        return;
    for (char letter : letters) {
        if (member(letter) == clickedName)
            continue;
        if (PageField* mate = page.findField(member(letter)))
            mate->setCaption(mate->clearValue());
    }
}
