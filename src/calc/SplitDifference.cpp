#include "calc/SplitDifference.h"

#include "calc/CalcSteps.h"

void SplitDifference(std::string_view aboveField, std::string_view belowField,
                     long double difference, AmountWriter write) {
    const bool above = Exceeds(difference, 0);
    write(aboveField, above ? difference : 0);
    write(belowField, above ? 0 : -difference);
}
