#pragma once

#include "formengine/TKVBReport.h"

#include <QString>

#include <vector>

class TPages;

// Renders the reports, in the order given (a report may come more than once, for copies), to
// the system printer as one print job titled `title`, each report from a new sheet.
void PrintReports(const std::vector<TKVBReport*>& reports, const QString& title);

// How a report is prepared into a page list.
enum class PrepareMode {
    Alone = 0,  // the list is cleared first and the document ended after
    First = 1,  // the list is cleared first; more reports follow
    Middle = 2, // appended on a new page; more follow
    Last = 3,   // appended on a new page; the document ends
};

// Renders the report into page pictures appended to the list.
void PrepareReport(TKVBReport& report, TPages& pages, PrepareMode mode);
// Renders the reports into the list as one document: the list cleared first, each report from
// a new page.
void PrepareReports(const std::vector<TKVBReport*>& reports, TPages& pages);
