#include "formengine/ReportOutput.h"

#include "formengine/ReportFile.h"
#include "formengine/ReportRenderer.h"
#include "formengine/TKVBForm.h"
#include "formengine/TKVBPrinter.h"
#include "formengine/TKVBSysField.h"
#include "formengine/TPages.h"

namespace {

// Every rendering starts from the first value row of every field.
void FirstRows(TKVBReport& report) {
    ResetAllFields(report);
    for (auto* counter : report.Owner().ComponentsOf<TKVBSysField>())
        counter->ResetCounter();
}

} // namespace

void PrintReports(const std::vector<TKVBReport*>& reports, const QString& title) {
    if (reports.empty())
        return;
    TKVBPrinter& printer = TKVBPrinter::instance();
    {
        // The sheets are centred on the paper by what they draw, as the preview shows them.
        TPages pictures;
        PrepareReports(reports, pictures);
        TKVBPrinter::forgetPageList(&pictures);
        printer.setSheetInk(pictures.inkBounds());
    }
    printer.setPictureMode(false);
    printer.setTitle(title);
    printer.setOrientation(reports.front()->Orientation);
    printer.setPaperSize(reports.front()->Papersize);
    printer.beginDocument();
    try {
        for (std::size_t i = 0; i < reports.size(); ++i) {
            TKVBReport& report = *reports[i];
            printer.setOrientation(report.Orientation);
            printer.setPaperSize(report.Papersize);
            if (i > 0)
                printer.newPage();
            FirstRows(report);
            ReportRenderer(report, printer).render();
        }
    } catch (...) {
        printer.endDocument();
        throw;
    }
    printer.endDocument();
}

void PrepareReport(TKVBReport& report, TPages& pages, PrepareMode mode) {
    TKVBPrinter& printer = TKVBPrinter::instance();
    printer.setPictureMode(true);
    printer.setOrientation(report.Orientation);
    printer.setPaperSize(report.Papersize);
    printer.updateMetrics();
    printer.setPageList(&pages);
    if (mode == PrepareMode::Middle || mode == PrepareMode::Last)
        printer.newPage();
    else
        printer.beginDocument();
    FirstRows(report);
    ReportRenderer(report, printer).render();
    if (mode == PrepareMode::Alone || mode == PrepareMode::Last)
        printer.endDocument();
}

void PrepareReports(const std::vector<TKVBReport*>& reports, TPages& pages) {
    for (std::size_t i = 0; i < reports.size(); ++i) {
        PrepareMode mode = PrepareMode::Middle;
        if (reports.size() == 1)
            mode = PrepareMode::Alone;
        else if (i == 0)
            mode = PrepareMode::First;
        else if (i + 1 == reports.size())
            mode = PrepareMode::Last;
        PrepareReport(*reports[i], pages, mode);
    }
}
