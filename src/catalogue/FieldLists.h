#pragma once

#include <string>
#include <string_view>
#include <vector>

// "p2, p21-p32, p33a" -> p2, p21, p22, ..., p32, p33a
std::vector<std::string> ExpandFieldList(std::string_view list);
