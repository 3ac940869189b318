#pragma once

#include <string>

// PIT/ZG: income and tax paid abroad, in the part of the declaration it goes with.
void RecalculatePITZG(const std::string& section);
