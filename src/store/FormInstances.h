#pragma once

#include <string>
#include <vector>

// Instances of a form in a set: PITOa, PITOa_1, PITOa_2 ...

// The first of firstPage, firstPage_1, firstPage_2 ... that is neither a section of the file
// (case ignored) nor the name of an open window (compared exactly).
std::string FirstFreeInstanceName(const std::string& setPath, const std::string& firstPage,
                                  const std::vector<std::string>& openWindows);

// The attachment number of a new PIT/O: the PIT/O instances already in the file plus one.
int NewPitONumber(const std::string& setPath);

// Writes a new PIT/O instance at once: its number into P4, and P1 and P2 from PITOa.
void CreatePitOInstance(const std::string& setPath, const std::string& section);
