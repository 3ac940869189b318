#pragma once

class Calculation;

#include <string>
#include <string_view>

// PIT-36L: business income taxed at the flat rate of 19 %, with shares in partnerships and the
// amounts of the PIT/B and PIT/Z attachments.
void RecalculatePIT36L(Calculation& c);

// One partnership of part L: with s = share / 100, the taxpayer's income part = income x s, cost
// part = costs x s, the partnership's profit = income - costs and the taxpayer's profit part =
// income part - cost part (from the parts as written); each rounded twice.
void ShareRow(std::string_view share, std::string_view income, std::string_view incomePart,
              std::string_view costs, std::string_view costPart, std::string_view profit,
              std::string_view profitPart);

struct PartnershipSums {
    long double income = 0;
    long double costs = 0;
};

// The income and costs of every PIT/B of the set that bears the tax number (p1) of PIT36La;
// nothing while PIT36La has no tax number.
PartnershipSums SumPartnershipAttachments();
