/*
 * Splits a signed difference over two fields: 120 writes 120 and 0, while -50 writes 0 and 50.
 */
#include "calc/SplitDifference.h"

#include "calc/CalcSteps.h"
#include "calc/Calculation.h"

void SplitDifference(Calculation& c, std::string_view aboveField, std::string_view belowField,
                     long double difference, AmountWriter write) {
    // Both fields are written in either case, so neither keeps an amount from an earlier
    // calculation.
    const bool above = Exceeds(difference, 0);
    (c.*write)(aboveField, above ? difference : 0);
    (c.*write)(belowField, above ? 0 : -difference);
}
