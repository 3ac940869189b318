#include "formengine/OutputFile.h"

#include "store/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString WhyOutputRefused(const QString& path) {
    if (QFileInfo(path).isDir())
        return {};
    const std::string why = WhyNotReplaceable(QFile::encodeName(path).toStdString());
    if (why.empty())
        return {};
    return QStringLiteral("Nie można zapisać pliku %1: %2.")
        .arg(QDir::toNativeSeparators(path), QString::fromStdString(why));
}
