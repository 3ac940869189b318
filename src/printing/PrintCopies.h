#pragma once

#include "formengine/TKVBForm.h"
#include "printing/PageReport.h"

#include <string>
#include <vector>

class TKVBReport;

// The printable copies of the pages of the ticked boxes (by caption), in printing order.
struct PrintCopies {
    std::vector<PageReport> copies;
    // The page classes that are not drawn or whose copy does not read back, in that order.
    std::vector<std::string> broken;

    // The reports of the copies, for the preview or the PDF.
    std::vector<TKVBReport*> reports() const;
};

PrintCopies MakePrintCopies(const std::vector<PrintedPage>& pages);
