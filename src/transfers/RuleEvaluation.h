#pragma once

#include "transfers/MarkerBalloons.h"
#include "transfers/RuleParts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the rules need of the active page window.
class RulePage {
public:
    virtual ~RulePage() = default;
    virtual std::string windowName() const = 0;
    // Whether the page now shown has a field of that name (the rules spell it P91).
    virtual bool hasField(std::string_view field) const = 0;
    // Whether the field is available under the availability rules of the set.
    virtual bool fieldAvailable(std::string_view field) const = 0;
};

enum class RuleMarkerKind { Transfer, Information };

// An "i" marker to place beside a field, with all that a click on it needs.
struct RuleMarker {
    std::string field;
    RuleMarkerKind kind;
    // The rule as it applies on the open set; for PIT/B, the owner's instance is its source.
    RuleParts rule;
    // What a click on the marker shows.
    RuleBalloon balloon;
    // What a click on a transfer's balloon applies; none for information.
    std::optional<Transfer> transfer;
    // For a transfer whose target already holds another amount than the one offered: both
    // amounts, for the marker to show; empty otherwise.
    std::string differs;

    // The marker's tool tip: "Przeniesienie", "Informacja".
    const std::string& toolTip() const { return rule.kind; }

    bool operator==(const RuleMarker&) const = default;
};

// Evaluates the rules of the window's declaration on the open set.
std::vector<RuleMarker> EvaluateTransferRules(const RulePage& page);
