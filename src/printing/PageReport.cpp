#include "printing/PageReport.h"

#include "formengine/ComponentTextReader.h"
#include "formengine/ComponentTextWriter.h"
#include "formengine/ReportFile.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBForm.h"
#include "formengine/TKVBReport.h"
#include "pages/PageDescriptions.h"
#include "pages/ProgramState.h"
#include "pages/TextSpans.h"
#include "store/Store.h"

#include <algorithm>
#include <cctype>

namespace {

std::string upperCase(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Every occurrence of `from`, letter case ignored, becomes `to`.
std::string replacedIgnoringCase(std::string text, const std::string& from, const std::string& to) {
    const std::string folded = upperCase(from);
    for (std::size_t at = upperCase(text).find(folded); at != std::string::npos;
         at = upperCase(text).find(folded, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The page's text as a report: no event links, no editability, plain fields.
std::string reportText(std::string text) {
    static const char* const lineKeys[] = {"OnActivate",
                                           "OnDeactivate",
                                           "OnCreate",
                                           "OnShow",
                                           "OnClose",
                                           "OnClick",
                                           "OnKeyDown",
                                           "OnKeyPress",
                                           "OnExit",
                                           "ShowHint = True",
                                           "ShowHint",
                                           "Visible = True",
                                           "FormStyle = fsMDIChild",
                                           "TagPop = ",
                                           "TagIndex = "};
    for (const char* key : lineKeys)
        text = RemoveSpans(key, text, "\n");
    return replacedIgnoringCase(text, "TKVBEditField", "TKVBField");
}

} // namespace

std::optional<PageReport> MakePageReport(const PrintedPage& page) {
    const std::string_view description = PageDescriptionText(page.className);
    if (description.empty())
        return std::nullopt;
    const PageDescription loaded = ReadPageDescription(description);
    Store& store = Store::instance();
    for (TKVBEditField* field : loaded.page->ComponentsOf<TKVBEditField>())
        field->Caption =
            store.readKey(DataSetPath(), page.section, upperCase(field->Name()), field->ClearValue);
    PageReport copy;
    try {
        copy.form = ReadComponentText(reportText(WriteComponentText(*loaded.page)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const auto reports = copy.form->ComponentsOf<TKVBReport>();
    if (reports.empty())
        return std::nullopt;
    copy.report = reports.back();
    SetFieldsTransparent(*copy.report, true);
    for (const TKVBEditField* field : loaded.page->ComponentsOf<TKVBEditField>())
        SetFieldValue(*copy.report, field->Name(), field->Caption);
    return copy;
}
