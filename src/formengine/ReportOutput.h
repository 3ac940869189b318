#pragma once

#include "formengine/TKVBReport.h"

class TPages;

// Renders the report to the system printer as one print job titled with its ReportTitle.
void PrintReport(TKVBReport& report);

// How a report is prepared into a page list.
enum class PrepareMode {
    Alone = 0,  // the list is cleared first and the document ended after
    First = 1,  // the list is cleared first; more reports follow
    Middle = 2, // appended on a new page; more follow
    Last = 3,   // appended on a new page; the document ends
};

// Renders the report into page pictures appended to the list.
void PrepareReport(TKVBReport& report, TPages& pages, PrepareMode mode);
