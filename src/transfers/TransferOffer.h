#pragma once

#include "transfers/RuleParts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a transfer rule offers its target now, as its balloon would: the amount and the
// attachment position it comes from.
struct TransferOffer {
    std::string source; // "PIT/O poz.26"
    long double amount = 0;
    // Whether the target holds nothing but what the attachment shows. Revenues and business
    // income (PIT-28/A, PIT-28/B, PIT/B) may also be typed beside an attachment that shows 0.
    bool attachmentOnly = true;
};

// The offer of a transfer rule (or of a transfer marker's rule) on the open set, 0 when the
// attachment holds nothing for it. None for an information rule, a rule whose source is the
// declaration itself, an attachment the set does not hold (of PIT/B and PIT/ZG: none of the
// owner's), and PIT/B while PIT/Z is attached.
std::optional<TransferOffer> OfferOf(const RuleParts& rule);

// The tax number a PIT/B or PIT/ZG amount must belong to, by the target it goes to; empty for
// a target the table does not name.
std::string ReferenceTaxNumber(const std::string& targetField, bool zg);

// A position that took an amount by a transfer rule and now holds another amount than the rule
// offers: a printout would carry both figures.
struct StaleTransfer {
    std::string targetPage;  // PIT36c
    std::string targetField; // P137
    long double held = 0;
    TransferOffer offer;
};

// The stale positions of the declaration in the section (PIT36a ...), in rule order. A position
// holding 0 took nothing and is not stale.
std::vector<StaleTransfer> FindStaleTransfers(const std::string& declarationSection);

// The amount held in the position differs from the offer; a position holding 0 never does, nor
// one beside an attachment that offers nothing while the position may hold more.
bool HeldAmountDiffers(long double held, const TransferOffer& offer);
