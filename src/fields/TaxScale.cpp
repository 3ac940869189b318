/*
 * Computes tax in three bands, adding the band's rate on the excess to the tax due at its lower
 * threshold.
 */
#include "fields/TaxScale.h"

#include "text/NumberText.h"

namespace {

constexpr long double kRate1 = 0.19L;
constexpr long double kTaxReducingAmount = 530.08L;
// Must agree with the band below: 0.19 * 37024 - 530.08 = 6504.48. A changed rate or threshold
// requires recomputing both threshold amounts.
constexpr long double kTaxAtThreshold1 = 6504.48L;
constexpr long double kRate2 = 0.30L;
constexpr long double kTaxAtThreshold2 = 17611.68L;
constexpr long double kRate3 = 0.40L;

} // namespace

long double TaxByScale(long double base) {
    const long double b = AtNineDecimals(base);
    long double tax = 0;
    if (CompareComputed(b, kScaleThreshold1) <= 0)
        tax = kRate1 * b - kTaxReducingAmount;
    else if (CompareComputed(b, kScaleThreshold2) <= 0)
        tax = kTaxAtThreshold1 + kRate2 * (b - kScaleThreshold1);
    else
        tax = kTaxAtThreshold2 + kRate3 * (b - kScaleThreshold2);
    // A base of 1000 gives 190 - 530.08, which is negative, so the tax is 0.
    return CompareComputed(tax, 0) <= 0 ? 0 : tax;
}
