#pragma once

#include "calc/MessageList.h"

#include <optional>
#include <string>
#include <string_view>

class Calculation;

// The steps of one form's calculation, on the calculation's section into its message list.
using CalculationProcedure = void (*)(Calculation& c);

// The calculation of the form whose window (or section) has this name: the name is cut before
// its first "_", so PITOa_1 runs PIT/O and PITMa_M runs PIT/M. Nullptr for a form without one.
CalculationProcedure CalculationFor(std::string_view windowName);

// Runs a calculation on a section of the set file, held in the shared store, and returns the
// messages it registered.
ValidationMessages RunCalculation(CalculationProcedure calculate, const std::string& setPath,
                                  const std::string& section);

// Runs the form's calculation on the open set with the full window name as its section, then
// adds the warnings about its data after the form's own messages and returns them all; nothing
// when the form has no calculation.
std::optional<ValidationMessages> RecomputeForm(const std::string& windowName);
