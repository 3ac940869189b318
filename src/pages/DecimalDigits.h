#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Exact conversions between long double and decimal digits, done with integer arithmetic for
// the values that amounts, rates and their products take. The C library's conversions of long
// double cost microseconds each, and a calculation makes hundreds of them; these give the very
// same results (correctly rounded both ways) in a fraction of that, and nothing where they do
// not apply, so the caller falls back to the library.

// |value| = 0.<digits> x 10^pointPosition.
struct SignificantDigits {
    bool negative = false;
    std::string digits;
    int pointPosition = 0;
};

// The 18 significant digits of a value, correctly rounded (ties to even), for zero and for
// magnitudes from 1e-10 to about 1e19; nothing otherwise.
std::optional<SignificantDigits> ExactSignificantDigits(long double value);

// digits x 10^-decimals correctly rounded, for at most 18 digits and 0 to 27 decimals;
// nothing otherwise.
std::optional<long double> ExactDecimalValue(bool negative, std::string_view digits, int decimals);
