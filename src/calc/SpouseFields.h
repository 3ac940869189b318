#pragma once

#include <string>
#include <vector>

// The spouse's positions that the calculations empty when the spouse takes no part in the
// return (taxed individually or as a single parent, or no way of taxation chosen).

// PIT-36: 80 positions written empty, and the spouse's statements p33a to p36a written "[  ]".
const std::vector<std::string>& Pit36SpouseFields();
const std::vector<std::string>& Pit36SpouseStatements();
// PIT-37: the spouse's entries and results.
const std::vector<std::string>& Pit37SpouseEntries();
const std::vector<std::string>& Pit37SpouseResults();
// PIT/O: the spouse's identification and columns.
const std::vector<std::string>& PitOSpouseFields();

// Whether leaving joint taxation would erase anything of the spouse: a spouse position of the
// declaration, of PIT/D, of any PIT/O or of the spouse's PIT/M and PIT/X holds a value (not
// empty, not a zero amount, not an empty box).
bool SpouseDataHeld();
