#include "shell/SetArgument.h"

#include "msgbox/ChoiceBox.h"
#include "msgbox/InfoBox.h"
#include "session/ProgramState.h"
#include "session/SetCatalogue.h"
#include "store/DurableFile.h"
#include "store/IniDocument.h"
#include "store/SetFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Sets are a few kilobytes; anything far larger is not one and is not read whole.
constexpr qint64 kLargestSet = 16 * 1024 * 1024;

QString shown(const QString& path) {
    return QStringLiteral("„%1”").arg(QDir::toNativeSeparators(path));
}

bool isSetBytes(const QByteArray& bytes) {
    const IniDocument ini(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return DeclarationFromText(ini.value("MAIN", "PIT").value_or("")) != Declaration::None;
}

// The set's bytes, or nothing after telling the user why the file is no set.
std::optional<QByteArray> readSet(const QFileInfo& info) {
    const QString notASet =
        QStringLiteral("Plik %1 nie jest zestawem danych programu Velunor 2006.")
            .arg(shown(info.filePath()));
    if (!info.exists()) {
        InfoBox(QStringLiteral("Nie znaleziono pliku %1.").arg(shown(info.filePath())));
        return std::nullopt;
    }
    if (!info.isFile() || info.size() > kLargestSet) {
        InfoBox(notASet);
        return std::nullopt;
    }
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        InfoBox(QStringLiteral("Nie można odczytać pliku %1.").arg(shown(info.filePath())));
        return std::nullopt;
    }
    QByteArray bytes = file.read(kLargestSet + 1);
    if (!isSetBytes(bytes)) {
        InfoBox(notASet);
        return std::nullopt;
    }
    return bytes;
}

void openSaved(const std::string& fileName) {
    CurrentSetFile = fileName;
    UseDataSetFile("");
    OpenSetFile(DataSetPath());
}

bool liesInSaveFolder(const QFileInfo& info) {
    static const QRegularExpression setName(QStringLiteral("^[1-9][0-9]{0,2}\\.ip6$"));
    const QString saveFolder = QFileInfo(QString::fromStdString(SaveFolder())).canonicalFilePath();
    return !saveFolder.isEmpty() && info.canonicalPath() == saveFolder &&
           setName.match(info.fileName()).hasMatch() &&
           info.fileName().chopped(4).toInt() <= kMaxListedSetNumber;
}

// Takes the next free set number by creating its file, so that no other process writing a new
// set at the same moment gets the same number; empty when no number is left or SAVE/ refuses.
std::string reserveFreeSetFile() {
    for (int number = FirstFreeSetNumber(SaveFolder()); number <= kMaxListedSetNumber; ++number) {
        const std::string fileName = SetFileName(number);
        const int fd = ::open((SaveFolder() + fileName).c_str(),
                              O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return fileName;
        }
        if (errno != EEXIST)
            break;
    }
    return {};
}

bool copyIntoSaveFolder(const QFileInfo& info, const QByteArray& bytes) {
    if (ChoiceBox(QStringLiteral("Skopiować zestaw %1 do zestawów programu?")
                      .arg(shown(info.absoluteFilePath())),
                  QStringLiteral("&TAK"), QStringLiteral("&NIE")) != 1)
        return false;
    const std::string fileName = reserveFreeSetFile();
    const std::string path = SaveFolder() + fileName;
    if (fileName.empty() ||
        !ReplaceFileDurably(path, std::string_view(bytes.constData(), std::size_t(bytes.size())))) {
        if (!fileName.empty())
            ::unlink(path.c_str()); // the empty file reserved above
        InfoBox(QStringLiteral("Nie można skopiować zestawu do folderu zestawów %1.")
                    .arg(shown(QString::fromStdString(SaveFolder()))));
        return false;
    }
    openSaved(fileName);
    return true;
}

} // namespace

bool OpenSetArgument(const QString& path) {
    const QFileInfo info(path);
    const auto bytes = readSet(info);
    if (!bytes)
        return false;
    if (liesInSaveFolder(info)) {
        openSaved(info.fileName().toStdString());
        return true;
    }
    return copyIntoSaveFolder(info, *bytes);
}
