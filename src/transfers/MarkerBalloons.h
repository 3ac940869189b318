#pragma once

#include "transfers/RuleParts.h"

#include <string>

// What a marker's balloon shows.
struct RuleBalloon {
    std::string title;
    std::string text;

    bool operator==(const RuleBalloon&) const = default;
};

// An amount a transfer rule puts into its target.
struct Transfer {
    std::string section; // PIT37a
    std::string field;   // P91
    long double amount = 0;

    bool operator==(const Transfer&) const = default;
};

// An information marker: its kind as the title, its explanation as the text.
RuleBalloon InformationBalloon(const std::string& kind, const std::string& text);

struct TransferBalloon {
    RuleBalloon balloon;
    Transfer transfer;
};

// A transfer marker on the open set: the balloon "Przenieś (kliknij)" naming the source positions
// and the amount, and the transfer that a click on the balloon applies. `zgSum` is the sum of
// the owner's PIT/ZG instances, for a rule whose source is PIT/ZG.
TransferBalloon TransferOfRule(const RuleParts& rule, long double zgSum);
