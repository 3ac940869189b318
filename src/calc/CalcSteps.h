#pragma once

#include <string_view>

// The small steps every calculation is made of, on the current section. A position read as a
// number is its text as it stands in the set, so a later step sees the rounded text that an
// earlier step wrote.

long double Num(std::string_view field);
bool Ticked(std::string_view field);
// Compares at the values' decimal form, so a limit met exactly is not exceeded.
bool Exceeds(long double value, long double limit);
bool IsNegative(long double value);
// The value, or 0 when it is negative at its decimal form.
long double NotBelowZero(long double value);
// The value, or the limit when it exceeds it.
long double AtMost(long double value, long double limit);

void WriteAmount(std::string_view field, long double value);       // two decimals
void WriteRoundedTwice(std::string_view field, long double value); // two decimals, rounded twice
void WriteWholeZloty(std::string_view field, long double value);   // 1235,00
void WriteWholeNumber(std::string_view field, long double value);  // 1235
