#include "text/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

// The library's 18 digits of a value, as "-d.ddde+x" says them.
SignificantDigits libraryDigits(long double value) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 17).ptr;
    const std::string_view text(buffer, end - buffer);
    SignificantDigits form;
    form.negative = text.front() == '-';
    const auto e = text.find('e');
    for (char c : text.substr(form.negative ? 1 : 0, e - (form.negative ? 1 : 0)))
        if (c != '.')
            form.digits = form.digits * 10 + static_cast<std::uint64_t>(c - '0');
    form.pointPosition = std::stoi(std::string(text.substr(e + 1))) + 1;
    return form;
}

void expectLibraryDigits(long double value) {
    const auto exact = ExactSignificantDigits(value);
    if (!exact)
        return;
    const SignificantDigits library = libraryDigits(value);
    EXPECT_EQ(exact->digits, library.digits) << static_cast<double>(value);
    EXPECT_EQ(exact->pointPosition, library.pointPosition) << static_cast<double>(value);
    EXPECT_EQ(exact->negative, library.negative) << static_cast<double>(value);
}

TEST(DecimalDigitsTest, DigitsAreTheLibrarysForAmountsRatesAndTheirNoise) {
    for (long double value :
         {0.0L, -0.0L, 0.7L, 1000.1L - 0.05L, 0.19L * 12.5L, 100.0L * 0.02345L, 2.125L, 1e-10L,
          54746.56L - (18613.83L + 36132.73L), 76894.88L - 76894.89L, 99999999999999999.0L,
          999999999999999999.5L, 1e18L, 12345678901234567890.0L})
        expectLibraryDigits(value);
    std::mt19937_64 random(2006);
    for (int i = 0; i < 20000; ++i) {
        const long double a = static_cast<long double>(random() % 10'000'000'000'000ULL) / 100;
        const long double b = static_cast<long double>(random() % 100'000'000ULL) / 100;
        for (long double value : {a, -a, a - b, a * 0.19L, a * b, a / (b + 1), (a - b) / 1e9L})
            expectLibraryDigits(value);
        const int exponent = static_cast<int>(random() % 120) - 100;
        expectLibraryDigits(std::ldexp(static_cast<long double>(random() | 1ULL << 63), exponent));
    }
}

TEST(DecimalDigitsTest, ValuesOutsideTheExactRangeAreLeftToTheLibrary) {
    EXPECT_FALSE(ExactSignificantDigits(1e-11L));
    EXPECT_FALSE(ExactSignificantDigits(1e30L));
    EXPECT_FALSE(ExactSignificantDigits(INFINITY));
    EXPECT_FALSE(ExactSignificantDigits(std::numeric_limits<long double>::denorm_min()));
    EXPECT_FALSE(ExactDecimalValue(false, 1'000'000'000'000'000'000ULL, 2));
    EXPECT_FALSE(ExactDecimalValue(false, 12, 28));
}

TEST(DecimalDigitsTest, ValuesAreTheLibrarysCorrectlyRoundedOnes) {
    std::mt19937_64 random(37);
    for (int i = 0; i < 20000; ++i) {
        const bool negative = random() % 2 == 0;
        const std::uint64_t digits = random() % 1'000'000'000'000'000'000ULL;
        const int decimals = static_cast<int>(random() % 28);
        const std::string text =
            (negative ? "-" : "") + std::to_string(digits) + "e-" + std::to_string(decimals);
        long double library = 0;
        std::from_chars(text.data(), text.data() + text.size(), library);
        EXPECT_EQ(ExactDecimalValue(negative, digits, decimals), library) << text;
    }
}

} // namespace
