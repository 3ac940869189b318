#include "formengine/LoadReportFile.h"

#include "msgbox/ProgramMessage.h"

std::optional<ReportFile> LoadReportFile(const QString& path) {
    std::string error;
    auto loaded = ReadReportFile(path.toStdString(), error);
    if (!error.empty())
        ProgramMessage().ShowInfo(QStringLiteral("Błąd"), QString::fromStdString(error),
                                  QStringLiteral("!"), 0);
    return loaded;
}
