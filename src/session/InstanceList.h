#pragma once

#include <string>
#include <string_view>
#include <vector>

// The instances of a form in the open set: every section whose name before its first "_"
// is the form's first page (PITOa, PITOa_1 ...), case ignored, in file order.
std::vector<std::string> ListInstances(std::string_view firstPage);
