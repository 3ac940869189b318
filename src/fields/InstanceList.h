#pragma once

#include "fields/FieldHelpers.h"

#include <string>
#include <string_view>
#include <vector>

// The instances of a form in the set: every section whose name before its first "_"
// is the form's first page (PITOa, PITOa_1 ...), case ignored, in file order.
std::vector<std::string> ListInstances(std::string_view firstPage, const SetFile& set = OpenSet());
