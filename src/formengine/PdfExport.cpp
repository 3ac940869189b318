#include "formengine/PdfExport.h"

#include "formengine/TPages.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

constexpr int kPictureDpi = 96;

// The sheet the picture was made for: A4 793 × 1122 pixels is A4 portrait.
QPageLayout SheetOf(const TDrawMetaFile& picture) {
    const bool landscape = picture.width() > picture.height();
    const int shorter = landscape ? picture.height() : picture.width();
    const int longer = landscape ? picture.width() : picture.height();
    const QSizeF millimetres(shorter * 25.4 / kPictureDpi, longer * 25.4 / kPictureDpi);
    return QPageLayout(
        QPageSize(millimetres, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
        landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

} // namespace

bool WritePagesToPdf(const TPages& pages, const QString& path, const QString& title,
                     QString& error) {
    if (pages.count() == 0) {
        error = QStringLiteral("Brak stron do zapisania.");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("Nie można zapisać pliku %1: %2").arg(path, file.errorString());
        return false;
    }
    QPdfWriter writer(&file);
    writer.setResolution(kPictureDpi);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Velunor 2006"));
    writer.setPageLayout(SheetOf(pages.at(0)));
    QPainter painter;
    if (!painter.begin(&writer)) {
        error = QStringLiteral("Nie można utworzyć pliku PDF %1.").arg(path);
        return false;
    }
    for (int i = 0; i < pages.count(); ++i) {
        const TDrawMetaFile& picture = pages.at(i);
        if (i > 0) {
            writer.setPageLayout(SheetOf(picture));
            writer.newPage();
        }
        picture.play(painter, QRectF(0, 0, picture.width(), picture.height()));
    }
    painter.end();
    if (!file.commit()) {
        error = QStringLiteral("Nie można zapisać pliku %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
