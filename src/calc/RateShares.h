#pragma once

#include <string_view>

class Calculation;

// Shares of the revenue at each lump-sum rate, and the deductions spread over the rates by them.

// The amount as a percentage of the total, at two decimals; 0 when the total is not above 0.
long double ShareOf(long double amount, long double total);
// The percentage of the amount, at two decimals.
long double PercentOf(long double percentage, long double amount);

// What the art.17 rates add up to while the deductions are spread over them.
struct SpreadSums {
    long double deductions = 0;
    long double bases = 0;
    long double taxes = 0;
};

// One art.17 rate: its part of the deductions (share % of them, at most its revenue), the base
// after it in whole złoty and the lump sum at the rate, all added to the sums.
void SpreadToRate(Calculation& c, std::string_view shareField, std::string_view revenueField,
                  long double rate, long double totalDeductions, SpreadSums& sums);
