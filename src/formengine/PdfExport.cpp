#include "formengine/PdfExport.h"

#include "formengine/OutputFile.h"
#include "formengine/PageSetup.h"
#include "formengine/TPages.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

constexpr int kPictureDpi = 96;

// Why the file cannot be written, as far as the file system tells.
QString WhyNotWritten(const QString& path) {
    const QFileInfo file(path);
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    if (!QFileInfo(file.absolutePath()).isDir())
        return QStringLiteral("nie ma folderu %1").arg(folder);
    if (file.isDir())
        return QStringLiteral("pod tą nazwą jest folder");
    if (!QFileInfo(file.absolutePath()).isWritable())
        return QStringLiteral("brak prawa zapisu w folderze %1").arg(folder);
    if (file.exists() && !file.isWritable())
        return QStringLiteral("plik jest tylko do odczytu");
    return QStringLiteral("zapis się nie powiódł (może brak miejsca na dysku)");
}

QString NotWritten(const QString& path) {
    return QStringLiteral("Nie można zapisać pliku %1: %2.")
        .arg(QDir::toNativeSeparators(path), WhyNotWritten(path));
}

} // namespace

bool WritePagesToPdf(const TPages& pages, const QString& path, const QString& title,
                     QString& error) {
    if (pages.count() == 0) {
        error = QStringLiteral("Brak stron do zapisania.");
        return false;
    }
    if (const QString refused = WhyOutputRefused(path); !refused.isEmpty()) {
        error = refused;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = NotWritten(path);
        return false;
    }
    const QPageLayout paper = PrinterPageLayout();
    QPdfWriter writer(&file);
    writer.setResolution(kPictureDpi);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Velunor 2006"));
    writer.setPageLayout(paper);
    QPainter painter;
    if (!painter.begin(&writer)) {
        error = NotWritten(path);
        return false;
    }
    const QRectF ink = pages.inkBounds();
    for (int i = 0; i < pages.count(); ++i) {
        const TDrawMetaFile& picture = pages.at(i);
        if (i > 0)
            writer.newPage();
        picture.play(painter, SheetOnPaper(paper, QSizeF(picture.width(), picture.height()), ink,
                                           kPictureDpi));
    }
    painter.end();
    if (!file.commit()) {
        error = NotWritten(path);
        return false;
    }
    return true;
}

QString PdfFileName(const QString& title) {
    static const QRegularExpression unfit(QStringLiteral("[\\s/\\\\:*?\"<>|]+"));
    QString name = title.trimmed();
    name.replace(unfit, QStringLiteral("_"));
    while (name.startsWith(u'_'))
        name.remove(0, 1);
    while (name.endsWith(u'_'))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("Zeznanie");
    return name + QStringLiteral("_2006.pdf");
}
