#include "printing/FindValuesTooLong.h"

#include "catalogue/PageCatalogue.h"
#include "fields/FieldHelpers.h"
#include "fields/InstanceList.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBForm.h"
#include "formengine/ValueFit.h"
#include "pages/PageDescriptions.h"
#include "pages/PageValues.h"
#include "printing/PrintPlan.h"

namespace {

// The sections of the box that the set holds.
std::vector<std::string> SectionsOf(const PrintBox& box) {
    if (box.everyInstance)
        return ListInstances(box.firstPage);
    if (SectionExists(box.section))
        return {box.section};
    return {};
}

bool Fits(const TKVBEditField& field) {
    const QString text = QString::fromStdString(field.Caption);
    return IsCheckBoxText(text) || FitValue(field, text, ValueRoom(field.Parent(), field)).whole;
}

void FindOnPage(const PageInfo& page, const std::string& section, const std::string& form,
                std::vector<ValueTooLong>& found) {
    const std::string_view description = PageDescriptionText(page.className);
    if (description.empty())
        return;
    const PageDescription loaded = ReadPageDescription(description);
    LoadPageValues(*loaded.page, section);
    for (const TKVBEditField* field : loaded.page->ComponentsOf<TKVBEditField>())
        if (!Fits(*field))
            found.push_back({form + ", Poz." + field->Name().substr(1), field->Caption});
}

} // namespace

std::vector<ValueTooLong> FindValuesTooLong() {
    std::vector<ValueTooLong> found;
    for (const PrintBox& box : PrintBoxes()) {
        if (!PrintBoxEnabled(box))
            continue;
        const std::vector<std::string> sections = SectionsOf(box);
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const std::string form =
                sections.size() > 1 ? box.caption + " nr " + std::to_string(i + 1) : box.caption;
            for (const PageInfo* page : FormPages(box.firstPage))
                FindOnPage(*page, sections[i], form, found);
        }
    }
    return found;
}
