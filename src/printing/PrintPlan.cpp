#include "printing/PrintPlan.h"

#include "pages/FieldHelpers.h"
#include "pages/InstanceList.h"
#include "pages/PageCatalogue.h"
#include "pages/ProgramState.h"
#include "pages/Taxation.h"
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
    static const std::vector<PrintBox> boxes = {
        {"PIT-28", "PIT28a", "PIT28a", false},
        {"PIT-36", "PIT36a", "PIT36a", false},
        {"PIT-36L", "PIT36La", "PIT36La", false},
        {"PIT-37", "PIT37a", "PIT37a", false},
        {"PIT-38", "PIT38a", "PIT38a", false},
        {"PIT-40", "PIT40a", "PIT40a", false},
        {"PIT/B", "PITBa", "PITBa", true},
        {"PIT/ZG", "PITZGa", "PITZGa", true},
        {"PIT/D", "PITDa", "PITDa", false},
        {"PIT/M podatnik", "PITMa", "PITMa", false},
        {"PIT/M małżonek", "PITMa", "PITMa_M", false},
        {"PIT/O", "PITOa", "PITOa", true},
        {"PIT/X podatnik", "PITXa", "PITXa", false},
        {"PIT/X małżonek", "PITXa", "PITXa_M", false},
        {"PIT/Z", "PITZa", "PITZa", false},
        {"PIT-2K", "PIT2Ka", "PIT2Ka", false},
        {"PIT-28/A", "PIT28Aa", "PIT28Aa", false},
        {"PIT-28/B", "PIT28Ba", "PIT28Ba", false},
    };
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
