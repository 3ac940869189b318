#pragma once

#include "formengine/ReportFile.h"

#include <QString>

// Reads a report file for printing. A file that does not exist or holds no report gives
// nothing; a file that does not read gives nothing after its error is shown in an error box.
std::optional<ReportFile> LoadReportFile(const QString& path);
