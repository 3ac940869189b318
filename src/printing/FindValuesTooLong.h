#pragma once

#include "calc/ValuesTooLong.h"

#include <vector>

// Every value of the open set's forms, on every page of every instance that printing would
// print, that does not fit its field even at the smallest print size (ValueFit), in printing
// order.
std::vector<ValueTooLong> FindValuesTooLong();
