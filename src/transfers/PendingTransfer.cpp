#include "transfers/PendingTransfer.h"

#include "fields/FieldHelpers.h"
#include "text/NumberText.h"
#include "transfers/RuleEvaluation.h"
#include "transfers/RuleParts.h"

namespace {

std::string pending;

bool positive(long double amount) {
    return CompareComputed(amount, 0) > 0;
}

std::string balloonTitle(const std::string& kind) {
    return kind == "Przeniesienie" ? "Przenieś (kliknij)" : kind;
}

std::string filled(std::string_view message, const std::string& field, const std::string& amount) {
    return FillRuleMessage(message, FieldNumber(field), amount);
}

// "+": one line for each positive amount, and their sum when both are.
std::string sumText(const RuleParts& parts, long double a, long double b) {
    const std::string first = SplitAt(parts.message, '#', '1');
    const std::string second = SplitAt(parts.message, '#', '2');
    std::string text;
    auto addLine = [&text](const std::string& line) {
        text += (text.empty() ? "" : "\r\n") + line;
    };
    if (positive(a))
        addLine(filled(first, parts.firstField, FormatAmount(a)));
    if (positive(b))
        addLine(filled(second, parts.secondField, FormatAmount(b)));
    if (positive(a) && positive(b))
        addLine("Suma kwot wynosi " + FormatAmount(a + b));
    return text;
}

} // namespace

RuleBalloon InformationBalloon(std::string_view toolTip) {
    return {balloonTitle(SplitAt(toolTip, '|', '1')), SplitAt(toolTip, '|', '2')};
}

RuleBalloon ClickTransferMarker(std::string_view toolTip) {
    pending.clear();
    const RuleParts parts = SplitRule(toolTip);
    const std::string title = balloonTitle(parts.kind);
    std::string amount;
    std::string text;
    if (parts.op == "+") {
        const long double a = ReadFieldNumber(parts.firstField, "0", parts.firstSection);
        const long double b = ReadFieldNumber(parts.secondField, "0", parts.secondSection);
        text = sumText(parts, a, b);
        amount = FormatAmount(a + b);
    } else {
        std::string field = parts.firstField;
        if (parts.firstSection == "PITZGa")
            amount = FormatAmount(parts.targetField == "P166" ? SpouseZgAccumulator()
                                                              : TaxpayerZgAccumulator());
        else
            amount = ReadField(parts.firstField, "0", parts.firstSection);
        if (parts.op == "0<" &&
            positive(ReadFieldNumber(parts.secondField, "0", parts.secondSection))) {
            amount = ReadField(parts.secondField, "0", parts.secondSection);
            field = parts.secondField;
        }
        text = filled(parts.message, field, amount);
    }
    pending = parts.targetSection() + "#" + parts.targetField + "#" + amount + "#";
    return {title, text};
}

const std::string& PendingTransferText() {
    return pending;
}

std::optional<Transfer> PendingTransfer() {
    if (pending.empty())
        return std::nullopt;
    const std::string section = SplitAt(pending, '#', '1');
    const std::string rest = SplitAt(pending, '#', '2');
    return Transfer{section, SplitAt(rest, '#', '1'), SplitAt(SplitAt(rest, '#', '2'), '#', '1')};
}
