#pragma once

#include "catalogue/FormCatalogue.h"

#include <array>
#include <string>

// The identification blocks of every form: the taxpayer's tax number (A) and data (B), the
// spouse's tax number (C) and data (D), each a first position and a count; {-1, -1} where a form
// has no such block.
struct IdentificationBlock {
    int first;
    int count;
};
using IdentificationBlocks = std::array<IdentificationBlock, 4>;

extern const std::array<IdentificationBlocks, kFormCount> IdentificationTable;

// In place of a form index: the declaration of the open set, whichever it is.
constexpr int kTheDeclaration = -1;

// Copies the identification of form `source` into form `destination` (indexes of
// MainPageTable; kTheDeclaration for the declaration). An empty section stands for the form's first
// instance. A PIT/B or PIT/ZG instance given by its section is matched with the taxpayer or the
// spouse by its own tax number. Without force nothing goes into a form not yet in the set.
void CopyIdentification(int source, int destination, const std::string& destinationSection,
                        const std::string& sourceSection, bool force);

// As CopyIdentification into the form's first instance, but into another instance of the form
// (PIT/O numbered 2 and on, which carries the same part A as the first).
void CopyIdentificationIntoInstance(int source, int destination, const std::string& instance,
                                    const std::string& sourceSection, bool force);

// Copies the identification of the form just edited into every other form of the set (of PIT/B,
// PIT/O and PIT/ZG also into its other instances; every PIT/O receives all its blocks). Open
// pages are reloaded by the caller.
void PropagateIdentification(int source, const std::string& sourceSection);
