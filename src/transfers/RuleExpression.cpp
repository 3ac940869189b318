#include "transfers/RuleExpression.h"

#include "fields/FieldHelpers.h"
#include "text/NumberText.h"

#include <string>

namespace {

long double roundedToGrosze(long double value) {
    return TextToNumber(FormatAmount(value), 0);
}

long double termValue(const std::string& term, std::string_view section) {
    if (!term.empty() && term.front() == 'P')
        return ReadFieldNumber(term, "0", section);
    return TextToNumber(term, 0);
}

long double combine(long double running, char op, long double term) {
    switch (op) {
    case '*':
        return roundedToGrosze(running * term);
    case '+':
        return roundedToGrosze(running + term);
    case '/':
        return term == 0 ? 0 : roundedToGrosze(running / term);
    default:
        return 0;
    }
}

long double operandValue(std::string_view operand, std::string_view section) {
    const std::string scanned = std::string(operand) + ".";
    std::string term;
    long double running = 0;
    bool first = true;
    char pending = 0;
    for (char c : scanned) {
        if ((c >= '0' && c <= '9') || c == 'P') {
            term += c;
            continue;
        }
        running =
            first ? termValue(term, section) : combine(running, pending, termValue(term, section));
        first = false;
        pending = c;
        term.clear();
    }
    return running;
}

} // namespace

RuleExpressionResult EvaluateRuleExpression(std::string_view expression, std::string_view section) {
    const auto at = expression.find_first_of("<=>");
    if (at == std::string_view::npos)
        return {};
    const auto open = expression.find('[');
    const auto close = expression.rfind(']');
    const auto start = open == std::string_view::npos ? 0 : open + 1;
    const std::string_view op = expression.substr(
        at,
        (expression[at] != '=' && at + 1 < expression.size() && expression[at + 1] == '=') ? 2 : 1);
    const auto rightStart = at + op.size();
    const long double left = operandValue(expression.substr(start, at - start), section);
    const long double right = operandValue(
        expression.substr(rightStart, close == std::string_view::npos || close < rightStart
                                          ? std::string_view::npos
                                          : close - rightStart),
        section);
    const auto order = CompareComputed(left, right);
    if (op == "<")
        return {order < 0, right};
    if (op == "<=")
        return {order <= 0, right};
    if (op == ">")
        return {order > 0, left};
    if (op == ">=")
        return {order >= 0, left};
    return {order == 0, left};
}
