#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

// Every text form of an amount, with the decimal comma and no thousands separator.
//
// Binary floating point cannot hold 0,70 or 1000,10 exactly. A value is therefore always taken
// at its 18 significant decimal digits (correctly rounded), which drops the noise of the
// arithmetic, and every rounding works half away from zero on those digits: 2,125 -> 2,13 and
// -2,125 -> -2,13, where printf's ties-to-even would give 2,12.
//
// A subtraction of two amounts equal on paper still leaves about 1e-12 that the 18 digits keep:
// 54746,56 - (18613,83 + 36132,73) is not 0 and 76894,88 - 76894,89 is -0,00999999999999801.
// So a computed value is first taken at nine decimals wherever it is compared, truncated or
// written in general form; every real digit of an amount, rate or product lies above that.

// Rounded to the given number of decimals: "%.2f" gives 1234,50, "%.0f" gives 1235.
std::string FormatFixed(long double value, int decimals);
// Amounts of the forms: two decimals.
std::string FormatAmount(long double value);
// Two decimals after a first rounding to three: 0,1249 -> 0,125 -> 0,13.
std::string FormatAmountRoundedTwice(long double value);
// Whole złoty: rounded to two decimals, then to a whole number, ",00" appended.
std::string FormatWholeZloty(long double value);
// Whole złoty rounded once: 10000,5 -> 10001,00.
std::string FormatWholeZlotyOnce(long double value);
// Whole-number fields: 1235.
std::string FormatWholeNumber(long double value);
// At nine decimals, then 15 significant digits, no trailing zeros: 1234,5; 100; 0; -0,01.
// Used in the values of POPRAW links.
std::string FormatGeneral(long double value);

// printf-style "%.<n>f" with the rounding above; a format of another shape yields nothing.
std::optional<std::string> FormatWithPattern(std::string_view format, long double value);

// The number a text spells with the decimal comma (optional sign and exponent); nothing for
// empty text, a dot, letters, two commas or a lone sign.
std::optional<long double> ParseNumber(std::string_view text);

// Rounded to nine decimals, half away from zero on the 18-digit form.
long double AtNineDecimals(long double value);
// The order of two computed values taken at nine decimals: a limit met exactly is not exceeded.
std::partial_ordering CompareComputed(long double a, long double b);
// At nine decimals, then truncated toward zero to the given number of decimals.
long double TruncateToDecimals(long double value, int decimals);
