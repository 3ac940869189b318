#include "printing/PrintCopies.h"

std::vector<TKVBReport*> PrintCopies::reports() const {
    std::vector<TKVBReport*> reports;
    for (const PageReport& copy : copies)
        reports.push_back(copy.report);
    return reports;
}

PrintCopies MakePrintCopies(const std::vector<PrintedPage>& pages) {
    PrintCopies made;
    for (const PrintedPage& page : pages) {
        if (auto copy = MakePageReport(page))
            made.copies.push_back(std::move(*copy));
        else
            made.broken.push_back(page.className);
    }
    return made;
}
