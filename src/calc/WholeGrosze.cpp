#include "calc/WholeGrosze.h"

#include "text/NumberText.h"

#include <cmath>

long double RoundToWholeGrosze(long double value) {
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(AtNineDecimals(value * 100)) / 100;
}
