#include "printing/PrintPlan.h"

#include "catalogue/FormCatalogue.h"
#include "catalogue/PageCatalogue.h"
#include "fields/FieldHelpers.h"
#include "fields/InstanceList.h"
#include "fields/Taxation.h"
#include "session/ProgramState.h"
#include "store/Store.h"

#include <algorithm>

namespace {

std::string Folded(const std::string& name) {
    std::string folded = FieldKey(name);
    std::erase_if(folded, [](char c) { return c == '-' || c == '/'; });
    return folded;
}

} // namespace

const std::vector<PrintBox>& PrintBoxes() {
    static const std::vector<PrintBox> boxes = [] {
        std::vector<PrintBox> ordered(AllForms().size());
        for (const FormRow& row : AllForms()) {
            const std::string_view firstPage = row.firstPage.substr(0, row.firstPage.find('_'));
            ordered[row.printPlace] = {std::string(row.printCaption), std::string(firstPage),
                                       std::string(row.firstPage), row.severalCopies};
        }
        return ordered;
    }();
    return boxes;
}

std::string PrintBoxName(const PrintBox& box) {
    std::string name = box.section;
    const auto letter = name.find('_');
    name.erase(letter == std::string::npos ? name.size() - 1 : letter - 1, 1);
    return name;
}

const PrintBox* FindPrintBox(const std::string& name) {
    const std::string wanted = Folded(name);
    for (const PrintBox& box : PrintBoxes())
        if (Folded(PrintBoxName(box)) == wanted)
            return &box;
    return nullptr;
}

bool PrintBoxEnabled(const PrintBox& box) {
    const bool spouses = box.section.ends_with("_M");
    return AllowedForms[std::size_t(MainPageIndexOf(box.section))] && (!spouses || JointTaxation());
}

std::vector<std::string> BoxesTickedAtStart() {
    std::vector<std::string> ticked;
    for (const PrintBox& box : PrintBoxes())
        if (PrintBoxEnabled(box) && Store::instance().sectionExists(DataSetPath(), box.section))
            ticked.push_back(box.caption);
    return ticked;
}

std::vector<PrintedPage> PrintedPages(const std::vector<std::string>& tickedBoxes) {
    std::vector<PrintedPage> pages;
    for (const PrintBox& box : PrintBoxes()) {
        if (std::ranges::count(tickedBoxes, box.caption) == 0)
            continue;
        std::vector<std::string> sections = {box.section};
        if (box.everyInstance) {
            if (auto found = ListInstances(box.firstPage); !found.empty())
                sections = std::move(found);
        }
        for (const std::string& section : sections)
            for (const PageInfo* page : FormPages(box.firstPage))
                pages.push_back({std::string(page->className), section});
    }
    return pages;
}
