#pragma once

#include <string>
#include <string_view>

// A rule or a marker's tool tip taken apart:
// "<kind>|<page>#<field>#<section>#<field>[#<operator>#<section>#<field>]##<message>" or
// "<kind>|<page>#<field>#[<expression>]##<text>".
struct RuleParts {
    std::string kind;
    std::string targetPage;
    std::string targetField;
    std::string firstSection;
    std::string firstField;
    std::string op;
    std::string secondSection;
    std::string secondField;
    std::string expression;
    std::string message;

    // The section that holds the target: the page name with its last letter made "a".
    std::string targetSection() const;

    bool operator==(const RuleParts&) const = default;
};

RuleParts SplitRule(std::string_view rule);

// The position number a message names: the field name without its first letter (P26 -> 26).
std::string FieldNumber(std::string_view field);

// A rule's message with its two "%s" filled: the position number, then the amount.
std::string FillRuleMessage(std::string_view message, const std::string& number,
                            const std::string& amount);
