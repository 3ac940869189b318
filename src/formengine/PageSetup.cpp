#include "formengine/PageSetup.h"

#include "formengine/TKVBPrinter.h"

#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>

namespace {

QPageLayout FullPage(QPageLayout layout) {
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

QPageLayout& Setting() {
    static QPageLayout layout = FullPage(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    return layout;
}

} // namespace

QPageLayout PrinterPageLayout() {
    return Setting();
}

void SetPrinterPageLayout(const QPageLayout& layout) {
    Setting() = FullPage(layout);
}

void ApplyPageSetup(QPrinter& printer) {
    printer.setFullPage(true);
    if (!printer.setPageLayout(Setting())) {
        // A paper the printer does not know: its own paper, the rest as set up.
        printer.setPageOrientation(Setting().orientation());
        printer.setPageMargins(Setting().margins(QPageLayout::Millimeter), QPageLayout::Millimeter);
    }
}

bool EditPageSetup(QWidget* parent) {
    QPrinter& printer = TKVBPrinter::instance().printer();
    ApplyPageSetup(printer);
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    SetPrinterPageLayout(printer.pageLayout());
    return true;
}

QRectF SheetOnPaper(const QPageLayout& layout, const QSizeF& sheetMM, double dpi) {
    const QSizeF paper = layout.fullRect(QPageLayout::Millimeter).size();
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    const QSizeF room(paper.width() - margins.left() - margins.right(),
                      paper.height() - margins.top() - margins.bottom());
    double scale = 1.0;
    if (sheetMM.width() > 0 && sheetMM.height() > 0)
        scale = std::min({1.0, room.width() / sheetMM.width(), room.height() / sheetMM.height()});
    scale = std::max(scale, 0.0);
    const double pixels = dpi / 25.4;
    return QRectF(margins.left() * pixels, margins.top() * pixels, sheetMM.width() * scale * pixels,
                  sheetMM.height() * scale * pixels);
}
