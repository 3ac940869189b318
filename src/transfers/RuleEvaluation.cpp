#include "transfers/RuleEvaluation.h"

#include "fields/FieldHelpers.h"
#include "session/ProgramState.h"
#include "store/Store.h"
#include "text/NumberText.h"
#include "transfers/RuleExpression.h"
#include "transfers/RuleParts.h"
#include "transfers/TransferOffer.h"
#include "transfers/TransferRules.h"

#include <optional>

namespace {

// The sums of the owners' PIT/ZG instances of the evaluation under way.
struct ZgSums {
    long double taxpayer = 0;
    long double spouse = 0;
};

bool positive(long double amount) {
    return CompareComputed(amount, 0) > 0;
}

long double amountIn(const std::string& section, const std::string& field) {
    return ReadFieldNumber(field, "0", section);
}

// The explanation with its amount; none while the rule's condition does not hold.
std::optional<std::string> informationText(const RuleParts& parts) {
    const auto value = EvaluateRuleExpression(parts.expression, parts.targetSection());
    if (!value.holds)
        return std::nullopt;
    std::string text = parts.message;
    if (const auto at = text.find("%.2f"); at != std::string::npos)
        text.replace(at, 4, FormatAmount(value.shown));
    return text;
}

// The PIT/B instance of the right owner with an amount; it becomes the rule's source.
std::optional<RuleParts> pitBRule(const RuleParts& parts) {
    if (SectionExists("PITZa"))
        return std::nullopt; // PIT/Z and PIT/B amounts are summed by hand
    const std::string reference = ReferenceTaxNumber(parts.targetField, false);
    if (reference.empty())
        return std::nullopt;
    for (const auto& instance : Store::instance().listInstances(DataSetPath(), "PITBa")) {
        if (!positive(amountIn(instance, parts.firstField)))
            continue;
        if (ReadField("P1", "", instance) == reference) {
            RuleParts rule;
            rule.kind = "Przeniesienie";
            rule.targetPage = parts.targetSection();
            rule.targetField = parts.targetField;
            rule.firstSection = instance;
            rule.firstField = parts.firstField;
            rule.message = "Kwota wykazana w załączniku PIT/B poz.%s wynosi %s";
            return rule;
        }
    }
    return std::nullopt;
}

// The sum of the owner's PIT/ZG amounts, added to the owner's sum of the evaluation (the
// spouse's for P166, the taxpayer's otherwise).
bool pitZGSumPositive(const RuleParts& parts, ZgSums& sums) {
    const std::string reference = ReferenceTaxNumber(parts.targetField, true);
    if (reference.empty())
        return false;
    long double& sum = parts.targetField == "P166" ? sums.spouse : sums.taxpayer;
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

std::optional<RuleParts> transferRule(const RuleParts& parts, const RulePage& page, ZgSums& sums) {
    if (!page.fieldAvailable(parts.targetField))
        return std::nullopt;
    if (parts.firstSection == "PITBa")
        return pitBRule(parts);
    if (parts.firstSection == "PITZGa")
        return pitZGSumPositive(parts, sums) ? std::optional(parts) : std::nullopt;
    return anySourcePositive(parts) ? std::optional(parts) : std::nullopt;
}

// Why the amount the target holds is not the one the marker offers; empty when it is, or when
// the target holds nothing yet.
std::string differs(const RuleParts& parts) {
    const auto offer = OfferOf(parts);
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
    ZgSums sums;
    std::vector<RuleMarker> markers;
    for (std::string_view text : TransferRulesOf(page.windowName())) {
        const RuleParts parts = SplitRule(text);
        if (!page.hasField(parts.targetField))
            continue;
        if (!parts.expression.empty()) {
            if (const auto explained = informationText(parts))
                markers.push_back({parts.targetField,
                                   RuleMarkerKind::Information,
                                   parts,
                                   InformationBalloon(parts.kind, *explained),
                                   std::nullopt,
                                   {}});
            continue;
        }
        const auto rule = transferRule(parts, page, sums);
        if (!rule)
            continue;
        const long double zgSum = rule->targetField == "P166" ? sums.spouse : sums.taxpayer;
        const TransferBalloon click = TransferOfRule(*rule, zgSum);
        markers.push_back({rule->targetField, RuleMarkerKind::Transfer, *rule, click.balloon,
                           click.transfer, differs(*rule)});
    }
    return markers;
}
