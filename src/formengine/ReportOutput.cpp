#include "formengine/ReportOutput.h"

#include "formengine/ReportFile.h"
#include "formengine/ReportRenderer.h"
#include "formengine/TKVBForm.h"
#include "formengine/TKVBPrinter.h"
#include "formengine/TKVBSysField.h"

namespace {

// Every rendering starts from the first value row of every field.
void FirstRows(TKVBReport& report) {
    ResetAllFields(report);
    for (auto* counter : report.Owner().ComponentsOf<TKVBSysField>())
        counter->ResetCounter();
}

} // namespace

void PrintReport(TKVBReport& report) {
    TKVBPrinter& printer = TKVBPrinter::instance();
    printer.setPictureMode(false);
    printer.setOrientation(report.Orientation);
    printer.setPaperSize(report.Papersize);
    printer.setTitle(QString::fromStdString(report.ReportTitle));
    printer.beginDocument();
    try {
        printer.updateMetrics();
        FirstRows(report);
        ReportRenderer(report, printer).render();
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
