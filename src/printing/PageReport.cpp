#include "printing/PageReport.h"

#include "formengine/FormCopy.h"
#include "formengine/ReportFile.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBForm.h"
#include "formengine/TKVBReport.h"
#include "pages/PageDescriptions.h"
#include "pages/PageValues.h"
#include "text/TextForms.h"

namespace {

// The page as a report: no event links, no editability, plain fields.
const FormCopyRules& reportRules() {
    static const FormCopyRules rules{
        [](std::string_view className) {
            return SameText(className, "TKVBEditField") ? std::string("TKVBField")
                                                        : std::string(className);
        },
        [](const std::string& property, const PropertyValue& value) {
            static const char* const events[] = {"OnActivate", "OnDeactivate", "OnCreate",
                                                 "OnShow",     "OnClose",      "OnClick",
                                                 "OnKeyDown",  "OnKeyPress",   "OnExit"};
            static const char* const editing[] = {"ShowHint", "TagPop", "TagIndex"};
            for (const char* name : events)
                if (property == name)
                    return true;
            for (const char* name : editing)
                if (property == name)
                    return true;
            const bool identifier = value.kind == PropertyValue::Kind::Identifier;
            return (property == "Visible" && identifier && value.text == "True") ||
                   (property == "FormStyle" && identifier && value.text == "fsMDIChild");
        }};
    return rules;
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
        copy.form = CopyForm(*loaded.page, reportRules());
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
