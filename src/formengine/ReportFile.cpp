#include "formengine/ReportFile.h"

#include "formengine/ComponentError.h"
#include "formengine/ComponentTextReader.h"
#include "formengine/TKVBField.h"
#include "text/TextForms.h"

#include <fstream>
#include <sstream>

std::optional<ReportFile> ReadReportFile(const std::string& path, std::string& error) {
    error.clear();
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    ReportFile result;
    try {
        result.form = ReadComponentText(text.str());
    } catch (const ComponentTextError& e) {
        error = e.what();
        return std::nullopt;
    }
    const auto reports = result.form->ComponentsOf<TKVBReport>();
    if (reports.empty())
        return std::nullopt;
    result.report = reports.back();
    return result;
}

void SetFieldValue(TKVBReport& report, std::string_view fieldName, std::string text) {
    for (auto* field : report.Owner().ComponentsOf<TKVBField>())
        if (SameText(field->Name(), fieldName)) {
            field->AddValue(std::move(text));
            return;
        }
}

void SetFieldsTransparent(TKVBReport& report, bool transparent) {
    for (auto* field : report.Owner().ComponentsOf<TKVBField>())
        field->Transparent = transparent;
}

void ResetAllFields(TKVBReport& report) {
    for (auto* field : report.Owner().ComponentsOf<TKVBField>())
        field->FirstValue();
}
