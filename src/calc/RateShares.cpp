/*
 * Works out shares and percentages at two decimals and spreads a total deduction over revenues
 * taxed at different rates. Amounts are rounded by formatting them to text and reading the text
 * back, so later sums use the same figures as the written text. SpreadToRate handles one rate per
 * call and adds to sums that the caller keeps between calls.
 */
#include "calc/RateShares.h"

#include "calc/CalcSteps.h"
#include "calc/Calculation.h"
#include "fields/FieldHelpers.h"
#include "text/NumberText.h"

#include <algorithm>

namespace {

long double atTwoDecimals(long double value) {
    return TextToNumber(FormatAmount(value), 0);
}

long double roundedTwice(long double value) {
    return TextToNumber(FormatRounded("%.2f", value), 0);
}

} // namespace

long double ShareOf(long double amount, long double total) {
    // The test also keeps out a division by zero. An amount of 1 out of 3 gives 33.33.
    return Exceeds(total, 0) ? atTwoDecimals(amount / total * 100) : 0;
}

long double PercentOf(long double percentage, long double amount) {
    return atTwoDecimals(amount * percentage / 100);
}

void SpreadToRate(Calculation& c, std::string_view shareField, std::string_view revenueField,
                  long double rate, long double totalDeductions, SpreadSums& sums) {
    const long double share = roundedTwice(c.Num(shareField));
    const long double revenue = roundedTwice(c.Num(revenueField));
    // The cap at the revenue keeps the base from going below 0. With deductions of 2000, a share
    // of 25 and a revenue of 1000, the deduction is 500, the base 500 and the tax at 8.5 is 42.50;
    // with deductions of 6000 the part of 1500 is cut to 1000 and the base is 0.
    const long double deduction = std::min(roundedTwice(totalDeductions * share / 100), revenue);
    const long double base = TextToNumber(FormatWholeNumber(revenue - deduction), 0);
    sums.deductions += deduction;
    sums.bases += base;
    sums.taxes += roundedTwice(base * rate / 100);
}
