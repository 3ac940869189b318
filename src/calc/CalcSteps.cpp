#include "calc/CalcSteps.h"

#include "text/NumberText.h"

bool Exceeds(long double value, long double limit) {
    return CompareComputed(value, limit) > 0;
}

bool IsNegative(long double value) {
    return CompareComputed(value, 0) < 0;
}

long double NotBelowZero(long double value) {
    return IsNegative(value) ? 0 : value;
}

long double AtMost(long double value, long double limit) {
    return Exceeds(value, limit) ? limit : value;
}
