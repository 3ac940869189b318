#pragma once

#include <cstdint>
#include <optional>

// Exact conversions between long double and decimal digits, done with integer arithmetic for
// the magnitudes that amounts, rates and their products take. The C library's conversions of
// long double cost a microsecond or more each, and a calculation makes hundreds of them; these
// give the very same results (correctly rounded both ways) in a small fraction of that, and
// nothing where they do not apply, so that the caller falls back to the library.

constexpr int kSignificantDigits = 18;

// |value| = digits x 10^(pointPosition - 18), with 10^17 <= digits < 10^18 (0 for zero).
struct SignificantDigits {
    bool negative = false;
    std::uint64_t digits = 0;
    int pointPosition = 0;
};

// The 18 significant digits of a value, correctly rounded (ties to even), for zero and for
// magnitudes from 1e-10 to about 1e19; nothing otherwise.
std::optional<SignificantDigits> ExactSignificantDigits(long double value);

// digits x 10^-decimals correctly rounded, for digits below 10^18 and 0 to 27 decimals;
// nothing otherwise.
std::optional<long double> ExactDecimalValue(bool negative, std::uint64_t digits, int decimals);

// 10^n for n from 0 to 18.
std::uint64_t PowerOfTen(int n);
