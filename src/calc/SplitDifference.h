#pragma once

#include "calc/Calculation.h"

#include <string_view>

using AmountWriter = void (Calculation::*)(std::string_view field, long double value);

// A difference written as an amount to pay (or a profit) when above 0, otherwise as an
// overpayment (or a loss); the other field gets 0. Both are written by `write`.
void SplitDifference(Calculation& c, std::string_view aboveField, std::string_view belowField,
                     long double difference, AmountWriter write);
