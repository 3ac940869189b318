#include "text/NumberText.h"

#include "text/DecimalDigits.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int kComparedDecimals = 9;

// |value| = 0.<digits> x 10^pointPosition, digits holding 18 significant figures.
struct DecimalForm {
    bool negative = false;
    std::string digits;
    int pointPosition = 0;
};

// The library's conversion, for the magnitudes the exact one leaves out.
DecimalForm libraryDecimalForm(long double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer, result.ptr - buffer);
    DecimalForm form;
    std::size_t pos = 0;
    if (text[pos] == '-') {
        form.negative = true;
        ++pos;
    }
    const auto e = text.find('e', pos);
    for (char c : text.substr(pos, e - pos))
        if (c != '.')
            form.digits += c;
    int exponent = 0;
    const auto exponentText = text.substr(e + (text[e + 1] == '+' ? 2 : 1));
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    form.pointPosition = exponent + 1;
    return form;
}

DecimalForm decimalForm(long double value) {
    if (!std::isfinite(value))
        value = 0;
    const auto exact = ExactSignificantDigits(value);
    if (!exact)
        return libraryDecimalForm(value);
    std::string digits = std::to_string(exact->digits);
    digits.insert(0, kSignificantDigits - digits.size(), '0');
    return {exact->negative, std::move(digits), exact->pointPosition};
}

// round(|value| x 10^decimals), half away from zero, or truncated toward zero, taken from the
// 18 digits; nothing when the result would need more than 18 digits.
std::optional<std::uint64_t> scaledWhole(const SignificantDigits& form, int decimals,
                                         bool roundHalfUp) {
    const int dropped = kSignificantDigits - (form.pointPosition + decimals);
    if (dropped < 0)
        return form.digits == 0 ? std::optional<std::uint64_t>(0) : std::nullopt;
    if (dropped > kSignificantDigits)
        return 0;
    const std::uint64_t unit = PowerOfTen(dropped);
    const std::uint64_t whole = form.digits / unit;
    return roundHalfUp && dropped > 0 && form.digits % unit >= unit / 2 ? whole + 1 : whole;
}

// Adds one to a string of decimal digits, growing it when it carries out.
void increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// round(|value| x 10^decimals) as digits, or truncated toward zero.
std::string scaledDigits(const DecimalForm& form, int decimals, bool roundHalfUp) {
    const int kept = form.pointPosition + decimals;
    if (kept < 0)
        return "0";
    std::string digits = kept <= kSignificantDigits
                             ? form.digits.substr(0, kept)
                             : form.digits + std::string(kept - kSignificantDigits, '0');
    if (digits.empty())
        digits = "0";
    if (roundHalfUp && kept < kSignificantDigits && form.digits[kept] >= '5')
        increment(digits);
    const auto nonZero = digits.find_first_not_of('0');
    return nonZero == std::string::npos ? "0" : digits.substr(nonZero);
}

std::string withDecimalComma(bool negative, std::string digits, int decimals) {
    // digits: a whole number without leading zeros, "0" for zero
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    std::string text = negative && digits.find_first_not_of('0') != std::string::npos ? "-" : "";
    text += digits.substr(0, digits.size() - decimals);
    if (decimals > 0)
        text += "," + digits.substr(digits.size() - decimals);
    return text;
}

// |value| x 10^decimals as a whole number written with the decimal comma: 123450 and 2 decimals
// give 1234,50; the sign only when some digit is not 0.
std::string fixedText(bool negative, std::uint64_t scaled, int decimals) {
    char buffer[48];
    char* const end = buffer + sizeof buffer;
    char* p = end;
    const bool sign = negative && scaled != 0;
    for (int i = 0; i < decimals; ++i, scaled /= 10)
        *--p = static_cast<char>('0' + scaled % 10);
    if (decimals > 0)
        *--p = ',';
    do {
        *--p = static_cast<char>('0' + scaled % 10);
        scaled /= 10;
    } while (scaled > 0);
    if (sign)
        *--p = '-';
    return std::string(p, end);
}

// The digits as a whole number; nothing for more than 18 or for other characters.
std::optional<std::uint64_t> wholeNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > kSignificantDigits)
        return std::nullopt;
    std::uint64_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return n;
}

long double fromDigits(bool negative, const std::string& digits, int decimals) {
    if (const auto n = wholeNumber(digits))
        if (const auto value = ExactDecimalValue(negative, *n, decimals))
            return *value;
    std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(-decimals);
    long double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string generalExponent(int exponent) {
    return "E" + std::to_string(exponent);
}

// Digits with at most one comma and an optional sign, the form every stored amount has.
std::optional<long double> plainDecimal(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) {
        const auto n = wholeNumber(text);
        return n ? ExactDecimalValue(negative, *n, 0) : std::nullopt;
    }
    const auto whole = text.substr(0, comma).empty() ? std::optional<std::uint64_t>(0)
                                                     : wholeNumber(text.substr(0, comma));
    const auto fraction = text.substr(comma + 1);
    const auto decimals =
        fraction.empty() ? std::optional<std::uint64_t>(0) : wholeNumber(fraction);
    if (!whole || !decimals || comma + fraction.size() > kSignificantDigits ||
        (comma == 0 && fraction.empty()))
        return std::nullopt;
    return ExactDecimalValue(negative, *whole * PowerOfTen(fraction.size()) + *decimals,
                             static_cast<int>(fraction.size()));
}

} // namespace

std::string FormatFixed(long double value, int decimals) {
    if (const auto exact = ExactSignificantDigits(value); exact && decimals <= kSignificantDigits)
        if (const auto whole = scaledWhole(*exact, decimals, true))
            return fixedText(exact->negative, *whole, decimals);
    const DecimalForm form = decimalForm(value);
    return withDecimalComma(form.negative, scaledDigits(form, decimals, true), decimals);
}

std::string FormatAmount(long double value) {
    return FormatFixed(value, 2);
}

std::string FormatAmountRoundedTwice(long double value) {
    return FormatFixed(*ParseNumber(FormatFixed(value, 3)), 2);
}

std::string FormatWholeZloty(long double value) {
    return FormatFixed(*ParseNumber(FormatFixed(value, 2)), 0) + ",00";
}

std::string FormatWholeZlotyOnce(long double value) {
    return FormatFixed(value, 0) + ",00";
}

std::string FormatWholeNumber(long double value) {
    return FormatFixed(value, 0);
}

std::string FormatGeneral(long double value) {
    constexpr int kGeneralDigits = 15;
    DecimalForm form = decimalForm(AtNineDecimals(value));
    std::string digits = form.digits.substr(0, kGeneralDigits);
    if (form.digits[kGeneralDigits] >= '5')
        increment(digits);
    if (static_cast<int>(digits.size()) > kGeneralDigits) {
        digits.pop_back();
        ++form.pointPosition;
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.empty())
        return "0";
    const std::string sign = form.negative ? "-" : "";
    const int exponent = form.pointPosition - 1;
    if (exponent < -5 || exponent >= kGeneralDigits) {
        const std::string fraction = digits.size() > 1 ? "," + digits.substr(1) : "";
        return sign + digits.substr(0, 1) + fraction + generalExponent(exponent);
    }
    if (form.pointPosition <= 0)
        return sign + "0," + std::string(-form.pointPosition, '0') + digits;
    if (static_cast<int>(digits.size()) <= form.pointPosition)
        return sign + digits + std::string(form.pointPosition - digits.size(), '0');
    return sign + digits.substr(0, form.pointPosition) + "," + digits.substr(form.pointPosition);
}

std::optional<std::string> FormatWithPattern(std::string_view format, long double value) {
    if (format.size() < 4 || !format.starts_with("%.") || !format.ends_with('f'))
        return std::nullopt;
    int decimals = 0;
    const auto digits = format.substr(2, format.size() - 3);
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), decimals);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() || decimals > 18)
        return std::nullopt;
    return FormatFixed(value, decimals);
}

std::optional<long double> ParseNumber(std::string_view text) {
    if (const auto value = plainDecimal(text))
        return value;
    std::string plain;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        plain += text[pos++] == '-' ? "-" : "";
    bool mantissaDigit = false;
    bool comma = false;
    for (; pos < text.size() && text[pos] != 'e' && text[pos] != 'E'; ++pos) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            mantissaDigit = true;
        } else if (c == ',' && !comma) {
            comma = true;
        } else {
            return std::nullopt;
        }
        plain += c == ',' ? '.' : c;
    }
    if (!mantissaDigit)
        return std::nullopt;
    if (pos < text.size()) {
        std::size_t exponentStart = ++pos;
        if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
            ++pos;
        if (pos == text.size() ||
            text.substr(pos).find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        plain += 'e';
        plain += text.substr(exponentStart);
    }
    if (plain.find("e+") != std::string::npos)
        plain.erase(plain.find("e+") + 1, 1);
    long double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size())
        return std::nullopt;
    return value;
}

long double AtNineDecimals(long double value) {
    if (const auto exact = ExactSignificantDigits(value)) {
        // Digits that reach no further than the ninth decimal stand as they are.
        const int reached = kSignificantDigits - exact->pointPosition;
        if (reached >= 0 && reached <= kComparedDecimals && exact->digits != 0)
            return *ExactDecimalValue(exact->negative, exact->digits, reached);
        if (const auto whole = scaledWhole(*exact, kComparedDecimals, true))
            return *ExactDecimalValue(exact->negative, *whole, kComparedDecimals);
    }
    const DecimalForm form = decimalForm(value);
    return fromDigits(form.negative, scaledDigits(form, kComparedDecimals, true),
                      kComparedDecimals);
}

std::partial_ordering CompareComputed(long double a, long double b) {
    return AtNineDecimals(a) <=> AtNineDecimals(b);
}

long double TruncateToDecimals(long double value, int decimals) {
    const DecimalForm form = decimalForm(AtNineDecimals(value));
    return fromDigits(form.negative, scaledDigits(form, decimals, false), decimals);
}
