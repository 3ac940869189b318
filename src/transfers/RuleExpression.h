#pragma once

#include <string_view>

// An information rule's test, "[P71*P50/100>P36]": two operands of terms (field names read from
// the section, or whole numbers) joined by "*", "/" and "+", evaluated strictly left
// to right with every step rounded to two decimals, and one of <, <=, >, >=, =.
struct RuleExpressionResult {
    bool holds = false;
    long double shown = 0; // the right operand for < and <=, the left one otherwise
};

RuleExpressionResult EvaluateRuleExpression(std::string_view expression, std::string_view section);
