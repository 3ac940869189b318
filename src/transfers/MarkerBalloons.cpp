#include "transfers/MarkerBalloons.h"

#include "fields/FieldHelpers.h"
#include "text/NumberText.h"

namespace {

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

// The rule's target with the amount as the editor of an amount takes it: a text that is no
// number counts as 0.
Transfer transferOf(const RuleParts& parts, const std::string& amount) {
    return {parts.targetSection(), parts.targetField, TextToNumber(amount, 0)};
}

} // namespace

RuleBalloon InformationBalloon(const std::string& kind, const std::string& text) {
    return {balloonTitle(kind), text};
}

TransferBalloon TransferOfRule(const RuleParts& parts, long double zgSum) {
    const std::string title = balloonTitle(parts.kind);
    if (parts.op == "+") {
        const long double a = ReadFieldNumber(parts.firstField, "0", parts.firstSection);
        const long double b = ReadFieldNumber(parts.secondField, "0", parts.secondSection);
        return {{title, sumText(parts, a, b)}, transferOf(parts, FormatAmount(a + b))};
    }
    std::string field = parts.firstField;
    std::string amount = parts.firstSection == "PITZGa"
                             ? FormatAmount(zgSum)
                             : ReadField(parts.firstField, "0", parts.firstSection);
    if (parts.op == "0<" &&
        positive(ReadFieldNumber(parts.secondField, "0", parts.secondSection))) {
        amount = ReadField(parts.secondField, "0", parts.secondSection);
        field = parts.secondField;
    }
    return {{title, filled(parts.message, field, amount)}, transferOf(parts, amount)};
}
