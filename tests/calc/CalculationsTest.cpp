/*
 * Checks that a window name leads to the calculation of its form, and that other names lead to
 * none. The procedures are compared by address and not run.
 */
#include "calc/Calculations.h"
#include "calc/unitPrzelicz_PIT28.h"
#include "calc/unitPrzelicz_PIT28A.h"
#include "calc/unitPrzelicz_PIT28B.h"
#include "calc/unitPrzelicz_PIT36.h"
#include "calc/unitPrzelicz_PIT36L.h"
#include "calc/unitPrzelicz_PIT37.h"
#include "calc/unitPrzelicz_PIT38.h"
#include "calc/unitPrzelicz_PIT40.h"

#include <gtest/gtest.h>

namespace {

// A numbered window such as PIT37a_1 shares the calculation of PIT37a. The match is exact in case,
// unlike that of section names in a set.
TEST(CalculationsTest, WindowNamesPickTheirFormsCalculation) {
    EXPECT_EQ(CalculationFor("PIT37a"), &RecalculatePIT37);
    EXPECT_EQ(CalculationFor("PIT37a_1"), &RecalculatePIT37);
    EXPECT_EQ(CalculationFor("PIT36a"), &RecalculatePIT36);
    EXPECT_EQ(CalculationFor("PIT36La"), &RecalculatePIT36L);
    EXPECT_EQ(CalculationFor("pit37a"), nullptr) << "window names compare exactly";
    EXPECT_EQ(CalculationFor("PIT37b"), nullptr);
    EXPECT_EQ(CalculationFor(""), nullptr);
    // A window without a calculation is reported by the return value.
    EXPECT_FALSE(RecomputeForm("MAIN"));
}

// PIT28a, PIT28Aa and PIT28Ba differ by one letter, so a lookup by a shortened prefix would mix
// them up.
TEST(CalculationsTest, LumpSumCapitalAndPayerFormsHaveTheirCalculations) {
    EXPECT_EQ(CalculationFor("PIT28a"), &RecalculatePIT28);
    EXPECT_EQ(CalculationFor("PIT28Aa"), &RecalculatePIT28A);
    EXPECT_EQ(CalculationFor("PIT28Ba"), &RecalculatePIT28B);
    EXPECT_EQ(CalculationFor("PIT28Ba_2"), &RecalculatePIT28B);
    EXPECT_EQ(CalculationFor("PIT38a"), &RecalculatePIT38);
    EXPECT_EQ(CalculationFor("PIT40a"), &RecalculatePIT40);
}

} // namespace
