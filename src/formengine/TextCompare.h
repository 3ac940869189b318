#pragma once

#include <string_view>

// Component, class and property names compare without regard to (ASCII) letter case.
bool SameText(std::string_view a, std::string_view b);
