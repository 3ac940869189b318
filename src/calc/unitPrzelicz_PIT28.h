#pragma once

#include <string>

// PIT-28: the lump-sum tax on recorded revenues at six rates.
void RecalculatePIT28(const std::string& section);
