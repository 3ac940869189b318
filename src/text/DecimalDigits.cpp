#include "text/DecimalDigits.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the x87 extended type: a 64-bit significand with an explicit leading bit");

__extension__ typedef unsigned __int128 Wide;

constexpr int kMaxScale = 27; // 5^27 and 10^27 are still exact

constexpr std::array<std::uint64_t, kMaxScale + 1> kPowersOfFive = [] {
    std::array<std::uint64_t, kMaxScale + 1> powers{};
    powers[0] = 1;
    for (int i = 1; i <= kMaxScale; ++i)
        powers[i] = powers[i - 1] * 5;
    return powers;
}();

constexpr std::array<std::uint64_t, kSignificantDigits + 1> kPowersOfTen = [] {
    std::array<std::uint64_t, kSignificantDigits + 1> powers{};
    powers[0] = 1;
    for (int i = 1; i <= kSignificantDigits; ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

constexpr std::array<long double, kMaxScale + 1> kLongPowersOfTen = [] {
    std::array<long double, kMaxScale + 1> powers{};
    powers[0] = 1;
    for (int i = 1; i <= kMaxScale; ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

constexpr std::uint64_t kLowest = kPowersOfTen[kSignificantDigits - 1];
constexpr std::uint64_t kAbove = kPowersOfTen[kSignificantDigits];

// mantissa x 2^binaryExponent x 10^scale rounded to a whole number, ties to even; nothing when
// that cannot be done in 128 bits.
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

} // namespace

std::optional<SignificantDigits> ExactSignificantDigits(long double value) {
    // The x87 layout: the significand in the low 8 bytes, sign and biased exponent above.
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::uint64_t mantissa = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&mantissa, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    const bool negative = signAndExponent >> 15;
    const int biased = signAndExponent & 0x7FFF;
    if (mantissa == 0 && biased == 0)
        return SignificantDigits{negative, 0, 1};
    if (biased == 0 || biased == 0x7FFF || !(mantissa >> 63))
        return std::nullopt;                  // subnormal, infinite, not a number
    const int exponent2 = biased - 16383 + 1; // value = 0.1xxx (binary) x 2^exponent2
    const int binaryExponent = exponent2 - 64;
    // floor(log10 |value|), possibly one too low; corrected below.
    int exponent10 = static_cast<int>(std::floor((exponent2 - 1) * 0.30102999566398120));
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto n = scaledRounded(mantissa, binaryExponent, kSignificantDigits - 1 - exponent10);
        if (!n || *n < kLowest)
            return std::nullopt;
        if (*n > kAbove) {
            ++exponent10;
            continue;
        }
        if (*n == kAbove) // rounded up to the next power of ten
            return SignificantDigits{negative, kLowest, exponent10 + 2};
        return SignificantDigits{negative, static_cast<std::uint64_t>(*n), exponent10 + 1};
    }
    return std::nullopt;
}

std::optional<long double> ExactDecimalValue(bool negative, std::uint64_t digits, int decimals) {
    if (digits >= kAbove || decimals < 0 || decimals > kMaxScale)
        return std::nullopt;
    // Both operands are exact, so the one rounding of the division is the correct one.
    const long double value = static_cast<long double>(digits) / kLongPowersOfTen[decimals];
    return negative ? -value : value;
}

std::uint64_t PowerOfTen(int n) {
    return kPowersOfTen[n];
}
