#pragma once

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

// An "i" marker to place beside a field; its tool tip is "<kind>|<text>".
struct RuleMarker {
    std::string field;
    RuleMarkerKind kind;
    std::string toolTip;
    // For a transfer whose target already holds another amount than the one offered: both
    // amounts, for the marker to show; empty otherwise.
    std::string differs;

    bool operator==(const RuleMarker&) const = default;
};

// Evaluates the rules of the window's declaration on the open set. Resets and fills the PIT/ZG
// accumulators that a later marker click uses.
std::vector<RuleMarker> EvaluateTransferRules(const RulePage& page);

// The PIT/ZG sums of the last evaluation.
long double TaxpayerZgAccumulator();
long double SpouseZgAccumulator();
