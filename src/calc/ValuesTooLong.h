#pragma once

#include <functional>
#include <string>
#include <vector>

// Values of the set too long for their fields on paper even at the smallest print size. Whether
// a value fits is a matter of fonts, which the drawing layer knows: it hands in the finder, and
// the whole-return check lists what the finder names, so the person can shorten it before
// printing.

struct ValueTooLong {
    std::string position; // "PIT/B, Poz.9"
    std::string value;
};

using ValuesTooLongFinder = std::function<std::vector<ValueTooLong>()>;
void SetValuesTooLongFinder(ValuesTooLongFinder finder);

// The check's messages, one marked-up line per value too long; none without a finder.
std::vector<std::string> ValuesTooLongMessages();
