#include "transfers/RuleParts.h"

#include "fields/FieldHelpers.h"

#include <vector>

namespace {

std::vector<std::string> splitAtHash(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (auto at = text.find('#'); at != std::string_view::npos; at = text.find('#', start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

} // namespace

std::string RuleParts::targetSection() const {
    return targetPage.empty() ? targetPage : targetPage.substr(0, targetPage.size() - 1) + "a";
}

RuleParts SplitRule(std::string_view rule) {
    RuleParts parts;
    parts.kind = SplitAt(rule, '|', '1');
    const std::string rest = SplitAt(rule, '|', '2');
    const auto end = rest.find("##");
    parts.message = end == std::string::npos ? std::string() : rest.substr(end + 2);
    const auto head = splitAtHash(std::string_view(rest).substr(0, end));
    auto at = [&head](std::size_t i) { return i < head.size() ? head[i] : std::string(); };
    parts.targetPage = at(0);
    parts.targetField = at(1);
    if (at(2).starts_with('[')) {
        parts.expression = at(2);
        return parts;
    }
    parts.firstSection = at(2);
    parts.firstField = at(3);
    parts.op = at(4);
    parts.secondSection = at(5);
    parts.secondField = at(6);
    return parts;
}

std::string FieldNumber(std::string_view field) {
    return field.empty() ? std::string() : std::string(field.substr(1));
}

std::string FillRuleMessage(std::string_view message, const std::string& number,
                            const std::string& amount) {
    std::string text(message);
    for (const std::string* value : {&number, &amount})
        if (const auto at = text.find("%s"); at != std::string::npos) {
            text.replace(at, 2, *value);
        }
    return text;
}
