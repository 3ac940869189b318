#pragma once

#include "calc/CalcSteps.h"

#include <string_view>

using AmountWriter = void (*)(std::string_view field, long double value);

// The closing step of a return: a balance of 0 or more goes into `due` and "0,00" into `over`;
// a negative one leaves "0,00" in `due` and its amount in `over` (to pay / overpaid).
void WriteBalance(std::string_view due, std::string_view over, long double balance,
                  AmountWriter write = WriteAmount);
