#include "pages/DecimalDigits.h"

#include <array>
#include <cmath>

namespace {

using Wide = unsigned __int128;

constexpr int kDigits = 18;
constexpr int kMaxScale = 27; // 5^27 and 10^27 are still exact

constexpr std::array<std::uint64_t, kMaxScale + 1> kPowersOfFive = [] {
    std::array<std::uint64_t, kMaxScale + 1> powers{};
    powers[0] = 1;
    for (int i = 1; i <= kMaxScale; ++i)
        powers[i] = powers[i - 1] * 5;
    return powers;
}();

constexpr std::array<long double, kMaxScale + 1> kPowersOfTen = [] {
    std::array<long double, kMaxScale + 1> powers{};
    powers[0] = 1;
    for (int i = 1; i <= kMaxScale; ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

constexpr std::uint64_t kLowest18 = 100'000'000'000'000'000ULL; // 10^17
constexpr std::uint64_t kAbove18 = 1'000'000'000'000'000'000ULL; // 10^18

// mantissa x 2^binaryExponent x 10^scale rounded to a whole number, ties to even; nothing when
// it does not fit.
std::optional<Wide> scaledRounded(std::uint64_t mantissa, int binaryExponent, int scale) {
    if (scale < 0 || scale > kMaxScale)
        return std::nullopt;
    const Wide product = static_cast<Wide>(mantissa) * kPowersOfFive[scale];
    const int shift = -(binaryExponent + scale); // 10^scale = 5^scale x 2^scale
    if (shift <= 0 || shift >= 128)
        return std::nullopt;
    const Wide whole = product >> shift;
    const Wide rest = product & ((Wide(1) << shift) - 1);
    const Wide half = Wide(1) << (shift - 1);
    return rest > half || (rest == half && (whole & 1)) ? whole + 1 : whole;
}

std::string eighteenDigits(std::uint64_t n) {
    std::string digits(kDigits, '0');
    for (int i = kDigits - 1; i >= 0 && n > 0; --i, n /= 10)
        digits[i] = static_cast<char>('0' + n % 10);
    return digits;
}

} // namespace

std::optional<SignificantDigits> ExactSignificantDigits(long double value) {
    if (value == 0)
        return SignificantDigits{std::signbit(value), std::string(kDigits, '0'), 1};
    if (!std::isfinite(value))
        return std::nullopt;
    int exponent2 = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent2); // [0.5, 1)
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int binaryExponent = exponent2 - 64;
    // floor(log10 |value|), possibly one too low; corrected below.
    int exponent10 = static_cast<int>(std::floor((exponent2 - 1) * 0.30102999566398120));
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto n = scaledRounded(mantissa, binaryExponent, kDigits - 1 - exponent10);
        if (!n)
            return std::nullopt;
        if (*n >= kAbove18 && *n != kAbove18) {
            ++exponent10;
            continue;
        }
        if (*n < kLowest18)
            return std::nullopt;
        if (*n == kAbove18) // rounded up to the next power of ten
            return SignificantDigits{value < 0, eighteenDigits(kLowest18), exponent10 + 2};
        return SignificantDigits{value < 0, eighteenDigits(static_cast<std::uint64_t>(*n)),
                                 exponent10 + 1};
    }
    return std::nullopt;
}

std::optional<long double> ExactDecimalValue(bool negative, std::string_view digits,
                                             int decimals) {
    if (digits.empty() || digits.size() > kDigits || decimals < 0 || decimals > kMaxScale)
        return std::nullopt;
    std::uint64_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Both operands are exact, so the one rounding of the division is the correct one.
    const long double value = static_cast<long double>(n) / kPowersOfTen[decimals];
    return negative ? -value : value;
}
