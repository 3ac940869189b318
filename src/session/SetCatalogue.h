#pragma once

#include "session/ProgramState.h"

#include <string>

// The saved data sets as the start dialog shows, creates and opens them.

// "KOWALSKI JAN (PIT-37)", or "bez nazwy (PIT-37)" while the set names nobody.
std::string SetLabel(const std::string& setPath);
// "PIT-37 KOWALSKI JAN", or "PIT-37" while the set names nobody: what a print of the set is
// called.
std::string ReturnTitle(const std::string& setPath);

// Creates the next free set SAVE/<n>.ip6 of the kind (the folder too, when missing) with its
// declaration's way of taxation for PIT-36 and PIT-37 (1 to 4, 0 for none), commits it, and
// makes it the open set, claimed for this velmain. Returns its file name.
std::string CreateNewSet(Declaration kind, int taxationChoice);

// Takes the kind and the allowed forms of a set being opened from its MAIN/PIT; a set of unknown
// kind leaves both as they were.
void OpenSetFile(const std::string& setPath);

// Makes the saved set SAVE/<fileName> the open one, claimed for this velmain. Returns why it
// cannot be, in Polish: the file cannot be read, or another velmain has it open (one set is
// shown by one window at a time: velmain computes and stores on every page it shows). Empty
// when it was opened; nothing changes when it was not.
std::string OpenSavedSet(const std::string& fileName);

// Why the file is no set of a return (velcli, printing), in Polish: it is missing, no regular
// file, unreadable, or names no declaration kind in MAIN/PIT. Empty when it is one.
std::string ReturnSetProblem(const std::string& setPath);
