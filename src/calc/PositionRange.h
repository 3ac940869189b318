#pragma once

#include <string>
#include <vector>

// The field names p<first> to p<last>, in order.
std::vector<std::string> PositionRange(int first, int last);
