#pragma once

#include "formengine/TKVBForm.h"
#include "formengine/TKVBReport.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// A form read from a report file and the report it holds.
struct ReportFile {
    std::unique_ptr<TKVBForm> form;
    TKVBReport* report = nullptr; // the last TKVBReport of the form
};

// Reads a report file (a component description). A file that does not exist or holds no report
// gives nothing; a file that does not read gives nothing and its error's message in `error`.
std::optional<ReportFile> ReadReportFile(const std::string& path, std::string& error);

// Appends the text to the value list of the report's first field of that name (letter case
// ignored); nothing happens when there is none.
void SetFieldValue(TKVBReport& report, std::string_view fieldName, std::string text);
void SetFieldsTransparent(TKVBReport& report, bool transparent);
// Every field of the report's form back to its first value row.
void ResetAllFields(TKVBReport& report);
