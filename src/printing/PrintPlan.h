#pragma once

#include <string>
#include <vector>

// What a print of the set holds: the forms in printing order, each as the boxes of the choice
// window name them, and the pages of every chosen instance.
struct PrintBox {
    std::string caption;   // "PIT-37", "PIT/M małżonek" ...
    std::string firstPage; // the form's first page: PIT37a, PITMa ...
    std::string section;   // the instance section; for PIT/B, PIT/ZG, PIT/O every instance
    bool everyInstance;
};

// The eighteen boxes in printing order.
const std::vector<PrintBox>& PrintBoxes();

// The box's short name, as velcli takes it: its section without the page letter (PIT37, PITO,
// PIT28A, PITM_M).
std::string PrintBoxName(const PrintBox& box);
// The box named so, letter case, "-" and "/" ignored (PIT37, pit-37, PIT/O, PITM_M); or none.
const PrintBox* FindPrintBox(const std::string& name);
// Whether the open set may print the form: it is allowed in the set, and the spouse's copies
// only under joint taxation.
bool PrintBoxEnabled(const PrintBox& box);
// The captions of the boxes ticked when the choice window opens: each enabled form the set
// holds.
std::vector<std::string> BoxesTickedAtStart();

struct PrintedPage {
    std::string className; // TPIT37b
    std::string section;   // PIT37a
};

// The pages of the ticked boxes (by caption) in printing order: for each box each instance
// (PIT/B, PIT/ZG, PIT/O: every section of the form in file order, the first one when the set has
// none), for each instance its pages in letter order.
std::vector<PrintedPage> PrintedPages(const std::vector<std::string>& tickedBoxes);
