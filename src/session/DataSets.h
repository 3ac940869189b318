#pragma once

#include "catalogue/FormCatalogue.h"
#include "session/Outcome.h"

#include <string>
#include <vector>

// The saved data sets of SAVE/ as the start dialog works on them: listing, creating, opening
// and deleting, each with what it writes to the store, the set catalogue and the set locks.

struct SavedSet {
    int number = 0;
    std::string label; // SavedSetLabel
};

struct SavedSets {
    std::vector<SavedSet> sets;
    // A Polish line for each set name that is no set file ("2.ip6 (to jest kolejka FIFO ...)").
    std::vector<std::string> skipped;
};

// The sets in number order. A set that cannot be read is listed all the same, so that it can be
// deleted; opening it says why it cannot be opened.
SavedSets ListSavedSets();

// "nr 2: KOWALSKI JAN (PIT-37)", as the set reads now.
std::string SavedSetLabel(int number);

// Whether the set of that number is the one open now.
bool IsOpenSet(int number);

// A new set of the kind with its declaration's way of taxation (1 to 4, 0 for none), made the
// open one. Not done, with the reason, when SAVE/ or the set cannot be written.
Outcome CreateDataSet(Declaration kind, int taxationChoice);

// Makes the saved set the open one. Not done, with the reason, when it cannot be read or another
// velmain has it open; the set open before stays open then.
Outcome OpenDataSet(int number);

// Deletes the saved set with its lock files; deleting the open set leaves none open. Not done,
// with the reason, when another velmain shows it or the file cannot be deleted.
Outcome DeleteDataSet(int number);
