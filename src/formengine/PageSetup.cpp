#include "formengine/PageSetup.h"

#include "formengine/TKVBPrinter.h"
#include "store/DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QSettings>

#include <algorithm>

namespace {

constexpr double kSheetPixelsPerMM = 96 / 25.4;

QPageLayout FullPage(QPageLayout layout) {
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

QPageLayout DefaultLayout() {
    const double m = kDefaultMarginMM;
    return FullPage(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(m, m, m, m), QPageLayout::Millimeter));
}

QString& Folder() {
    static QString folder;
    return folder;
}

// The stored set-up; the default where the file is missing or does not make sense.
QPageLayout StoredLayout() {
    QSettings file(PageSetupFile(), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Wydruk"));
    const QSizeF paper(file.value(QStringLiteral("SzerokoscMM")).toDouble(),
                       file.value(QStringLiteral("WysokoscMM")).toDouble());
    const QMarginsF margins(file.value(QStringLiteral("MarginesLewyMM"), -1).toDouble(),
                            file.value(QStringLiteral("MarginesGornyMM"), -1).toDouble(),
                            file.value(QStringLiteral("MarginesPrawyMM"), -1).toDouble(),
                            file.value(QStringLiteral("MarginesDolnyMM"), -1).toDouble());
    const bool landscape = file.value(QStringLiteral("Orientacja")).toString() == u"pozioma";
    const double shorter = std::min(paper.width(), paper.height());
    const bool sensible = paper.width() >= 50 && paper.height() >= 50 && paper.width() <= 2000 &&
                          paper.height() <= 2000 && margins.left() >= 0 && margins.top() >= 0 &&
                          margins.right() >= 0 && margins.bottom() >= 0 &&
                          margins.left() + margins.right() < shorter / 2 &&
                          margins.top() + margins.bottom() < shorter / 2;
    if (!sensible)
        return DefaultLayout();
    const QPageSize size(paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    QPageLayout layout =
        FullPage(QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF(), QPageLayout::Millimeter));
    layout.setMargins(margins);
    return layout;
}

void Store(const QPageLayout& layout) {
    CreatePrivateFolder(QFileInfo(PageSetupFile()).path().toStdString()); // an installed copy's
    QSettings file(PageSetupFile(), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Wydruk"));
    const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    file.setValue(QStringLiteral("Papier"), layout.pageSize().key());
    file.setValue(QStringLiteral("SzerokoscMM"), paper.width());
    file.setValue(QStringLiteral("WysokoscMM"), paper.height());
    file.setValue(QStringLiteral("Orientacja"), layout.orientation() == QPageLayout::Landscape
                                                    ? QStringLiteral("pozioma")
                                                    : QStringLiteral("pionowa"));
    file.setValue(QStringLiteral("MarginesLewyMM"), margins.left());
    file.setValue(QStringLiteral("MarginesGornyMM"), margins.top());
    file.setValue(QStringLiteral("MarginesPrawyMM"), margins.right());
    file.setValue(QStringLiteral("MarginesDolnyMM"), margins.bottom());
}

QPageLayout& Setting() {
    static QPageLayout layout = StoredLayout();
    return layout;
}

} // namespace

QPageLayout PrinterPageLayout() {
    return Setting();
}

void SetPrinterPageLayout(const QPageLayout& layout) {
    Setting() = FullPage(layout);
    Store(Setting());
}

// Beside the programs of a portable copy; in the user's config folder for an installed one.
QString PageSetupFile() {
    QString folder = Folder();
    if (folder.isEmpty()) {
        const std::string program = QCoreApplication::applicationDirPath().toStdString() + "/";
        folder = QString::fromStdString(KeepsDataInUserFolders(program) ? UserConfigFolder()
                                                                        : program);
    }
    return QDir(folder).filePath(QStringLiteral("drukarka.ini"));
}

void UsePageSetupFolder(const QString& folder) {
    Folder() = folder;
    Setting() = StoredLayout();
}

void ApplyPageSetup(QPrinter& printer) {
    printer.setFullPage(true);
    if (!printer.setPageLayout(Setting())) {
        // A paper the printer does not know: its own paper, the rest as set up.
        printer.setPageOrientation(Setting().orientation());
        printer.setPageMargins(Setting().margins(QPageLayout::Millimeter), QPageLayout::Millimeter);
    }
}

QPageLayout PrintableLayout(const QPageLayout& layout, const QPrinter& printer) {
    const QMarginsF set = layout.margins(QPageLayout::Millimeter);
    QPageLayout border = printer.pageLayout();
    border.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = border.minimumMargins();
    QPageLayout printable = FullPage(layout);
    printable.setUnits(QPageLayout::Millimeter);
    printable.setMargins(
        QMarginsF(std::max(set.left(), least.left()), std::max(set.top(), least.top()),
                  std::max(set.right(), least.right()), std::max(set.bottom(), least.bottom())));
    return printable;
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

QRectF SheetOnPaper(const QPageLayout& layout, const QSizeF& sheet, const QRectF& ink, double dpi) {
    const QRectF drawn = ink.isEmpty() ? QRectF(QPointF(), sheet) : ink;
    const QRectF inkMM(drawn.topLeft() / kSheetPixelsPerMM, drawn.size() / kSheetPixelsPerMM);
    const QRectF room = layout.fullRect(QPageLayout::Millimeter)
                            .marginsRemoved(layout.margins(QPageLayout::Millimeter));
    double scale = 1.0;
    if (inkMM.width() > 0 && inkMM.height() > 0)
        scale = std::min({1.0, room.width() / inkMM.width(), room.height() / inkMM.height()});
    scale = std::max(scale, 0.0);
    const QPointF origin = room.center() - inkMM.center() * scale;
    const double pixels = dpi / 25.4;
    return QRectF(origin * pixels, sheet / kSheetPixelsPerMM * scale * pixels);
}
