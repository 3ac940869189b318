/*
 * Numbers the fields of a form, both ends included: 16 and 18 give p16, p17 and p18.
 */
#include "calc/PositionRange.h"

std::vector<std::string> PositionRange(int first, int last) {
    std::vector<std::string> fields;
    // When first is above last the loop never runs and the list is empty.
    for (int number = first; number <= last; ++number)
        fields.push_back("p" + std::to_string(number));
    return fields;
}
