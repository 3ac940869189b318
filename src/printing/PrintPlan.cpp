#include "printing/PrintPlan.h"

#include "catalogue/FormCatalogue.h"
#include "pages/InstanceList.h"
#include "pages/PageCatalogue.h"

#include <algorithm>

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
