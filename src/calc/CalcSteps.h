#pragma once

// The comparisons the steps of a calculation make on computed amounts; the steps that read and
// write the set are those of Calculation.

// Compares at the values' decimal form, so a limit met exactly is not exceeded.
bool Exceeds(long double value, long double limit);
bool IsNegative(long double value);
// The value, or 0 when it is negative at its decimal form.
long double NotBelowZero(long double value);
// The value, or the limit when it exceeds it.
long double AtMost(long double value, long double limit);
