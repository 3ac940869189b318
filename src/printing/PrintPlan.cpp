#include "printing/PrintPlan.h"

#include "pages/InstanceList.h"
#include "pages/PageCatalogue.h"

#include <algorithm>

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
