#pragma once

#include <string>

// PIT/X: flat-rate tax on the closing stock and on foreign income; PITXa_M is the spouse's copy.
void RecalculatePITX(const std::string& section);
