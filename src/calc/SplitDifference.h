#pragma once

#include <string_view>

using AmountWriter = void (*)(std::string_view field, long double value);

// A difference written as an amount to pay (or a profit) when above 0, otherwise as an
// overpayment (or a loss); the other field gets 0. Both are written by `write`.
void SplitDifference(std::string_view aboveField, std::string_view belowField,
                     long double difference, AmountWriter write);
