#pragma once

#include <string>

// PIT/D: housing expenses deducted from revenue, income or tax, and their split between spouses.
void RecalculatePITD(const std::string& section);
