#pragma once

#include <string_view>

// True for a bare file name that can only name a file directly in the program folder: not
// empty, no "/" or "\", no "..", no control characters.
bool IsPlainFileName(std::string_view name);
