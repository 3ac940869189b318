#pragma once

#include <string>
#include <string_view>

using CalculationProcedure = void (*)(const std::string& section);

// The calculation of the form whose window (or section) has this name: the name is cut before
// its first "_", so PITOa_1 runs PIT/O and PITMa_M runs PIT/M. Nullptr for a form without one.
CalculationProcedure CalculationFor(std::string_view windowName);

// Runs the form's calculation with the full window name as its section; false when the form
// has no calculation.
bool RecomputeForm(const std::string& windowName);
