/*
 * Checks the tax on a given base under the 2006 scale on both sides of its thresholds, as
 * formatted text and as raw numbers.
 */
#include "fields/TaxScale.h"
#include "text/NumberText.h"

#include <gtest/gtest.h>

namespace {

TEST(TaxScaleTest, TaxOf2006ScaleAtItsEdges) {
    struct Case {
        long double base;
        const char* tax;
    } cases[] = {
        {0, "0,00"},         {2000, "0,00"},      {2789, "0,00"},         {2790, "0,02"},
        {10000, "1369,92"},  {37024, "6504,48"},  {37024.01L, "6504,48"}, {37025, "6504,78"},
        {50000, "10397,28"}, {74048, "17611,68"}, {74049, "17612,08"},    {100000, "27992,48"},
        {-500, "0,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatAmount(TaxByScale(c.base)), c.tax) << static_cast<double>(c.base);
    // Formatting to two decimals would hide a fraction of a grosz, so the raw results are checked
    // as well.
    EXPECT_EQ(TaxByScale(2789), 0);
    EXPECT_NEAR(static_cast<double>(TaxByScale(37024)), 6504.48, 1e-9);
    EXPECT_NEAR(static_cast<double>(TaxByScale(74048)), 17611.68, 1e-9);
}

} // namespace
