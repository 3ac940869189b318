#pragma once

#include <string>
#include <string_view>

// The steps of one form's calculation, on the current section into an empty message list.
using CalculationProcedure = void (*)();

// The calculation of the form whose window (or section) has this name: the name is cut before
// its first "_", so PITOa_1 runs PIT/O and PITMa_M runs PIT/M. Nullptr for a form without one.
CalculationProcedure CalculationFor(std::string_view windowName);

// Runs a calculation on a section: stores the section as the current one, resets the message
// list, then runs the form's steps.
void RunCalculation(CalculationProcedure calculate, const std::string& section);

// Runs the form's calculation with the full window name as its section, then adds the warnings
// about its data after the form's own messages; false when the form has no calculation.
bool RecomputeForm(const std::string& windowName);
