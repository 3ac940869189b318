#include "transfers/RuleEvaluation.h"

#include "fields/FieldHelpers.h"
#include "fields/NumberText.h"
#include "fields/ProgramState.h"
#include "store/Store.h"
#include "transfers/RuleExpression.h"
#include "transfers/RuleParts.h"
#include "transfers/TransferOffer.h"
#include "transfers/TransferRules.h"

#include <optional>

namespace {

long double taxpayerZg = 0;
long double spouseZg = 0;

bool positive(long double amount) {
    return CompareComputed(amount, 0) > 0;
}

long double amountIn(const std::string& section, const std::string& field) {
    return ReadFieldNumber(field, "0", section);
}

std::string informationToolTip(std::string_view rule, const RuleParts& parts) {
    const auto value = EvaluateRuleExpression(parts.expression, parts.targetSection());
    if (!value.holds)
        return {};
    std::string text = parts.message;
    if (const auto at = text.find("%.2f"); at != std::string::npos)
        text.replace(at, 4, FormatAmount(value.shown));
    return std::string(rule.substr(0, rule.find('|') + 1)) + text;
}

// The PIT/B instance of the right owner with an amount; it becomes the rule's source.
std::optional<std::string> pitBToolTip(const RuleParts& parts) {
    if (SectionExists("PITZa"))
        return std::nullopt; // PIT/Z and PIT/B amounts are summed by hand
    const std::string reference = ReferenceTaxNumber(parts.targetField, false);
    if (reference.empty())
        return std::nullopt;
    for (const auto& instance : Store::instance().listInstances(DataSetPath(), "PITBa")) {
        if (!positive(amountIn(instance, parts.firstField)))
            continue;
        if (ReadField("P1", "", instance) == reference)
            return "Przeniesienie|" + parts.targetSection() + "#" + parts.targetField + "#" +
                   instance + "#" + parts.firstField +
                   "##Kwota wykazana w załączniku PIT/B poz.%s wynosi %s";
    }
    return std::nullopt;
}

bool pitZGSumPositive(const RuleParts& parts) {
    const std::string reference = ReferenceTaxNumber(parts.targetField, true);
    if (reference.empty())
        return false;
    long double& sum = parts.targetField == "P166" ? spouseZg : taxpayerZg;
    for (const auto& instance : Store::instance().listInstances(DataSetPath(), "PITZGa")) {
        const long double amount = amountIn(instance, parts.firstField);
        if (positive(amount) && ReadField("P1", "", instance) == reference)
            sum += amount;
    }
    return positive(sum);
}

bool anySourcePositive(const RuleParts& parts) {
    if (positive(amountIn(parts.firstSection, parts.firstField)))
        return true;
    return !parts.op.empty() && positive(amountIn(parts.secondSection, parts.secondField));
}

std::optional<std::string> transferToolTip(std::string_view rule, const RuleParts& parts,
                                           const RulePage& page) {
    if (!page.fieldAvailable(parts.targetField))
        return std::nullopt;
    if (parts.firstSection == "PITBa")
        return pitBToolTip(parts);
    if (parts.firstSection == "PITZGa")
        return pitZGSumPositive(parts) ? std::optional(std::string(rule)) : std::nullopt;
    return anySourcePositive(parts) ? std::optional(std::string(rule)) : std::nullopt;
}

// Why the amount the target holds is not the one the marker offers; empty when it is, or when
// the target holds nothing yet.
std::string differs(const RuleParts& parts, const std::string& toolTip) {
    const auto offer = OfferOf(toolTip);
    if (!offer)
        return {};
    const long double held = ReadFieldNumber(parts.targetField, "0", parts.targetSection());
    if (!HeldAmountDiffers(held, *offer))
        return {};
    return "Kwota w poz." + FieldNumber(parts.targetField) + " (" + FormatAmount(held) +
           ") różni się od kwoty z " + offer->source + " (" + FormatAmount(offer->amount) + ")";
}

} // namespace

std::vector<RuleMarker> EvaluateTransferRules(const RulePage& page) {
    taxpayerZg = 0;
    spouseZg = 0;
    std::vector<RuleMarker> markers;
    for (std::string_view rule : TransferRulesOf(page.windowName())) {
        const RuleParts parts = SplitRule(rule);
        if (!page.hasField(parts.targetField))
            continue;
        if (!parts.expression.empty()) {
            const std::string toolTip = informationToolTip(rule, parts);
            if (!toolTip.empty())
                markers.push_back({parts.targetField, RuleMarkerKind::Information, toolTip, {}});
            continue;
        }
        if (const auto toolTip = transferToolTip(rule, parts, page))
            markers.push_back(
                {parts.targetField, RuleMarkerKind::Transfer, *toolTip, differs(parts, *toolTip)});
    }
    return markers;
}

long double TaxpayerZgAccumulator() {
    return taxpayerZg;
}

long double SpouseZgAccumulator() {
    return spouseZg;
}
