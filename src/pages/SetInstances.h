#pragma once

#include <string>
#include <string_view>
#include <vector>

// The instance sections of a form in the open set (PITBa, PITBa_1 ...): every section whose name
// before its first "_" is the form's first page, case ignored, in file order.
std::vector<std::string> ListInstances(std::string_view firstPage);
