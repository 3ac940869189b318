#include "printing/PageReport.h"

#include "fields/FieldHelpers.h"
#include "formengine/ComponentTextReader.h"
#include "formengine/ComponentTextWriter.h"
#include "formengine/ReportFile.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBForm.h"
#include "formengine/TKVBReport.h"
#include "pages/PageDescriptions.h"
#include "pages/PageValues.h"
#include "text/TextSpans.h"

namespace {

// Every occurrence of `from`, letter case ignored, becomes `to`.
std::string replacedIgnoringCase(const std::string& text, const std::string& from,
                                 const std::string& to) {
    const std::string folded = FieldKey(text);
    const std::string wanted = FieldKey(from);
    std::string replaced;
    std::size_t done = 0;
    for (auto at = folded.find(wanted); at != std::string::npos; at = folded.find(wanted, done)) {
        replaced.append(text, done, at - done).append(to);
        done = at + from.size();
    }
    return replaced.append(text, done);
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
    LoadPageValues(*loaded.page, page.section);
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
