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

struct PrintedPage {
    std::string className; // TPIT37b
    std::string section;   // PIT37a
};

// The pages of the ticked boxes (by caption) in printing order: for each box each instance
// (PIT/B, PIT/ZG, PIT/O: every section of the form in file order, the first one when the set has
// none), for each instance its pages in letter order.
std::vector<PrintedPage> PrintedPages(const std::vector<std::string>& tickedBoxes);
