#include "text/NumberText.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberTextTest, EveryTextFormRoundsHalfAwayFromZeroOnDecimalDigits) {
    struct Case {
        long double value;
        const char* amount;
        const char* twice;
        const char* wholeZloty;
        const char* wholeZlotyOnce;
        const char* wholeNumber;
    } cases[] = {
        {2.125L, "2,13", "2,13", "2,00", "2,00", "2"},
        {-2.125L, "-2,13", "-2,13", "-2,00", "-2,00", "-2"},
        {0.1249L, "0,12", "0,13", "0,00", "0,00", "0"},
        {0.285L, "0,29", "0,29", "0,00", "0,00", "0"},
        {1.2345L, "1,23", "1,24", "1,00", "1,00", "1"},
        {2.5L, "2,50", "2,50", "3,00", "3,00", "3"},
        {1234.495L, "1234,50", "1234,50", "1235,00", "1234,00", "1234"},
        {10000.4L, "10000,40", "10000,40", "10000,00", "10000,00", "10000"},
        {10000.5L, "10000,50", "10000,50", "10001,00", "10001,00", "10001"},
        {334.5L, "334,50", "334,50", "335,00", "335,00", "335"},
        {0, "0,00", "0,00", "0,00", "0,00", "0"},
        {-0.001L, "0,00", "0,00", "0,00", "0,00", "0"},
        {99999999.995L, "100000000,00", "100000000,00", "100000000,00", "100000000,00",
         "100000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.value));
        EXPECT_EQ(FormatAmount(c.value), c.amount);
        EXPECT_EQ(FormatAmountRoundedTwice(c.value), c.twice);
        EXPECT_EQ(FormatWholeZloty(c.value), c.wholeZloty);
        EXPECT_EQ(FormatWholeZlotyOnce(c.value), c.wholeZlotyOnce);
        EXPECT_EQ(FormatWholeNumber(c.value), c.wholeNumber);
    }
}

TEST(NumberTextTest, ArithmeticNoiseDoesNotMoveAGrosz) {
    // None of these is exact in binary; each must come out as written on paper.
    EXPECT_EQ(FormatAmount(0.7L * 1), "0,70");
    EXPECT_EQ(FormatAmount(1000.1L - 0.05L), "1000,05");
    EXPECT_EQ(FormatAmount(0.19L * 12.5L), "2,38"); // 2,375 exactly
    EXPECT_EQ(FormatAmount(100.0L * 0.02345L), "2,35");
    EXPECT_EQ(FormatFixed(12.3456L, 3), "12,346");
}

TEST(NumberTextTest, GeneralFormHasNineDecimalsFifteenDigitsAndNoTrailingZeros) {
    struct Case {
        long double value;
        const char* text;
    } cases[] = {
        {1234.5L, "1234,5"},
        {100, "100"},
        {0, "0"},
        {12.3L, "12,3"},
        {-0.5L, "-0,5"},
        {1.0L / 3, "0,333333333"},
        {2.0L / 3, "0,666666667"},
        {1234567.123456789L, "1234567,12345679"},
        {123456789012345.6L, "123456789012346"},
        {0.00001L, "0,00001"},
        {1e-6L, "1E-6"},
        {0.0000000005L, "1E-9"},
        {0.0000000004L, "0"},
        {76894.88L - 76894.89L, "-0,01"},
        {1e15L, "1E15"},
        {999999999999999.9L, "1E15"},
        {0.1L + 0.2L, "0,3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.value), c.text) << static_cast<double>(c.value);
}

TEST(NumberTextTest, ParsesOnlyTheDecimalComma) {
    struct Case {
        const char* text;
        std::optional<long double> value;
    } cases[] = {
        {"12,5", 12.5L}, {"1234", 1234}, {"-3,25", -3.25L}, {"+7", 7},     {",5", 0.5L},
        {"5,", 5},       {"1E3", 1000},  {"2,5e-1", 0.25L}, {"12.5", {}},  {"", {}},
        {"-", {}},       {"1,2,3", {}},  {"abc", {}},       {"1 000", {}}, {"12,5zł", {}},
        {"1e", {}},      {"inf", {}},    {"nan", {}},       {",", {}},     {"1e99999", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
}

TEST(NumberTextTest, PatternsAndTruncationWorkOnTheDecimalForm) {
    EXPECT_EQ(FormatWithPattern("%.2f", 2.125L), "2,13");
    EXPECT_EQ(FormatWithPattern("%.0f", 2.5L), "3");
    EXPECT_EQ(FormatWithPattern("%d", 2.5L), std::nullopt);
    EXPECT_EQ(FormatWithPattern("%.xf", 2.5L), std::nullopt);
    // 0,70 x 10 truncated must stay 7, not fall to 6 on binary noise.
    EXPECT_EQ(TruncateToDecimals(0.7L, 1), 7 / 10.0L);
    EXPECT_EQ(FormatAmount(TruncateToDecimals(12.39L, 1)), "12,30");
    EXPECT_EQ(FormatAmount(TruncateToDecimals(-12.39L, 1)), "-12,30");
    EXPECT_EQ(FormatAmount(TruncateToDecimals(0.06L, 1)), "0,00");
}

TEST(NumberTextTest, ComputedValuesAreComparedAndTruncatedAtNineDecimals) {
    const long double zeroOnPaper = 54746.56L - (18613.83L + 36132.73L);
    const long double centOnPaper = 76894.88L - 76894.89L;
    ASSERT_NE(zeroOnPaper, 0); // the noise these rules are there for
    ASSERT_NE(centOnPaper, -0.01L);

    EXPECT_EQ(CompareComputed(zeroOnPaper, 0), std::partial_ordering::equivalent);
    EXPECT_EQ(CompareComputed(0, zeroOnPaper), std::partial_ordering::equivalent);
    EXPECT_EQ(CompareComputed(centOnPaper, -0.01L), std::partial_ordering::equivalent);
    EXPECT_EQ(CompareComputed(0.1L + 0.2L, 0.3L), std::partial_ordering::equivalent);
    EXPECT_EQ(CompareComputed(0.000000001L, 0), std::partial_ordering::greater);
    EXPECT_EQ(CompareComputed(-0.000000001L, 0), std::partial_ordering::less);
    EXPECT_EQ(CompareComputed(12.3456789L, 12.3456788L), std::partial_ordering::greater);

    EXPECT_EQ(TruncateToDecimals(centOnPaper, 2), -0.01L);
    EXPECT_EQ(FormatAmount(TruncateToDecimals(centOnPaper, 2)), "-0,01");
    EXPECT_EQ(TruncateToDecimals(0.0099999999996L, 2), 0.01L); // rounds up at nine decimals
    EXPECT_EQ(TruncateToDecimals(0.0099999994L, 2), 0);        // and no further
    EXPECT_EQ(AtNineDecimals(-0.0000000005L), -0.000000001L);  // half away from zero
    EXPECT_EQ(AtNineDecimals(1234.5678901234L), 1234.567890123L);
}

} // namespace
