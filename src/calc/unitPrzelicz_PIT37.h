#pragma once

#include <string>

// PIT-37: income from payers, taxed individually, jointly with the spouse or as a single parent.
void RecalculatePIT37(const std::string& section);
