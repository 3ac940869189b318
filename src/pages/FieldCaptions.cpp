#include "pages/FieldCaptions.h"

#include "fields/PageCatalogue.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBForm.h"
#include "formengine/TKVBLabel.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The position number of a field's name: p9 and p6a give "9" and "6".
std::string numberOf(const std::string& name) {
    std::string digits;
    for (std::size_t i = 1; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i]));
         ++i)
        digits += name[i];
    return digits;
}

// The label that starts with the position number ("9. "), nearest to the field.
std::string positionCaption(const std::vector<TKVBLabel*>& labels, const SheetRect& field,
                            const std::string& number) {
    const std::string prefix = number + ".";
    std::string best;
    long bestDistance = LONG_MAX;
    for (const TKVBLabel* label : labels) {
        const std::string text = trimmed(label->Caption);
        if (text.compare(0, prefix.size(), prefix) != 0 ||
            (text.size() > prefix.size() && text[prefix.size()] != ' '))
            continue;
        const SheetRect r = label->SheetBounds();
        const long dx = r.left - field.left;
        const long dy = r.top - field.top;
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = text;
        }
    }
    return best;
}

// The option written beside a check box: the label just right of it, with the lines under it
// that begin at the same left edge.
std::string optionCaption(const std::vector<TKVBLabel*>& labels, const SheetRect& box) {
    const TKVBLabel* first = nullptr;
    for (const TKVBLabel* label : labels) {
        const SheetRect r = label->SheetBounds();
        const int gap = r.left - (box.left + box.width);
        const bool level = r.top < box.top + box.height + 4 && r.top + r.height > box.top - 14;
        if (gap >= 0 && gap <= 24 && level && (!first || r.top < first->SheetBounds().top))
            first = label;
    }
    if (!first)
        return {};
    std::string text = trimmed(first->Caption);
    SheetRect line = first->SheetBounds();
    for (bool more = true; more;) {
        more = false;
        for (const TKVBLabel* label : labels) {
            const SheetRect r = label->SheetBounds();
            if (r.left == line.left && r.top > line.top && r.top <= line.top + line.height + 3) {
                text += " " + trimmed(label->Caption);
                line = r;
                more = true;
                break;
            }
        }
    }
    return text;
}

} // namespace

std::string FieldCaption(const TKVBForm& form, const TKVBEditField& field) {
    const auto labels = form.ComponentsOf<TKVBLabel>();
    const SheetRect bounds = field.SheetBounds();
    const std::string number = numberOf(field.Name());
    std::string caption = number.empty() ? std::string() : positionCaption(labels, bounds, number);
    if (caption.empty())
        caption = "poz. " + number;
    if (static_cast<FieldKind>(field.Tag) != FieldKind::CheckBox)
        return caption;
    const std::string option = optionCaption(labels, bounds);
    return option.empty() ? caption : caption + ": " + option;
}
