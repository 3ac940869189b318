#include "calc/WholeReturnCheck.h"

#include "calc/Calculation.h"
#include "calc/Calculations.h"
#include "calc/DataWarnings.h"
#include "calc/StaleTransferWarnings.h"
#include "calc/ValuesTooLong.h"
#include "catalogue/FormCatalogue.h"
#include "fields/FieldHelpers.h"
#include "fields/Taxation.h"
#include "text/TextSpans.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kNote = "<color=clNavy>Uwaga: Program sprawdza obliczenia (np. "
                                   "zgodność z limitami). Program nie sprawdza wszystkich danych "
                                   "(np. poprawność daty).";

// The messages of a calculation without their header and links.
std::string collectedMessages(const ValidationMessages& list) {
    const std::vector<std::string> lines = list.lines();
    std::string joined;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (i > 1)
            joined += "\r\n";
        joined += lines[i];
    }
    return RemoveSpans("(<link", joined, "</link>)");
}

} // namespace

std::vector<std::string> SectionsToCheck() {
    const bool joint = JointTaxation();
    std::vector<std::string> sections;
    std::vector<const FormRow*> forms;
    for (const FormRow& row : AllForms())
        forms.push_back(&row);
    std::ranges::sort(forms, {}, &FormRow::checkPlace);
    for (const FormRow* form : forms)
        if ((joint || form->role != FormRole::SpouseCopy) && SectionExists(form->firstPage))
            sections.emplace_back(form->firstPage);
    return sections;
}

std::string CheckWholeReturn() {
    int total = 0;
    std::string collected;
    const auto collect = [&total, &collected](const ValidationMessages& messages) {
        total += messages.count();
        collected += collectedMessages(messages);
    };
    std::string declaration;
    for (const auto& section : SectionsToCheck()) {
        const CalculationProcedure calculate = CalculationFor(section);
        if (!calculate)
            continue;
        ValidationMessages messages;
        Calculation c(OpenSet(), section, messages);
        calculate(c);
        AddDataWarnings(c);
        collect(messages);
        if (FormOfSection(section)->role == FormRole::Declaration)
            declaration = section;
    }
    // Amounts taken from attachments are compared once every attachment is computed.
    ValidationMessages stale;
    if (!declaration.empty())
        AddStaleTransferWarnings(declaration, stale);
    collect(stale);
    for (const std::string& tooLong : ValuesTooLongMessages()) {
        collected += (collected.empty() ? "" : "\r\n") + tooLong;
        ++total;
    }
    if (total > 0)
        return "<color=clRed><b>W zeznaniu występują błędy - liczba komunikatów (błędów):</b> " +
               std::to_string(total) + "<br>" + std::string(kNote) + "<br>" + collected;
    return "<color=clNavy><b>W wypełnionych formularzach (deklaracji głównej i załącznikach) nie "
           "występują błędy</b><br>" +
           std::string(kNote);
}
