#include "formengine/LoadReportFile.h"

#include "msgbox/ProgramNotices.h"

std::optional<ReportFile> LoadReportFile(const QString& path) {
    std::string error;
    auto loaded = ReadReportFile(path.toStdString(), error);
    if (!error.empty())
        ProgramNotices().ShowInfo(QStringLiteral("Błąd"), QString::fromStdString(error),
                                  QStringLiteral("!"), 0);
    return loaded;
}
