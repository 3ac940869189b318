#pragma once

#include "formengine/FieldKind.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The 36 pages of the 16 forms: what the page windows, the controller and the printouts need to
// know of each, as the official sheets lay them out.

struct CheckBoxGroup {
    std::string_view prefix;  // "p6"
    std::string_view letters; // "abcd"
};

struct PageInfo {
    std::string_view className; // TPIT37b
    std::string_view caption;   // the window's caption
    char letter;                // the page within its form
    int pageCount;              // the form's pages, one tab each
    int firstNumber = -1;       // Tab walks from p<first> to p<last>; -1 without fields
    int lastNumber = -1;
    std::string_view extraTabFields{}; // reached by Tab although not numbered: p1311, p3a, p3b
    std::vector<CheckBoxGroup> groups{};
    bool copiesIdentification = false; // a commit copies the form's identification
    bool linked = false; // copied only once the attachment is linked to a person (PIT/B, PIT/ZG)
    int sheetWidth;
    int sheetHeight;
    std::string_view reportComponent;
    std::string_view reportTitle;
    std::string_view textFields{}; // lists such as "p1, p4-p18"
    std::string_view amountFields{};
    std::string_view checkBoxFields{};
    std::string_view wholeNumberFields{};
    std::string_view notClickable{};

    std::string pageName() const { return std::string(className.substr(1)); }
    // The section of the form's first instance: PIT37b -> PIT37a.
    std::string firstPageName() const;
};

std::span<const PageInfo> AllPages();
// By page name (PIT37b) or class name (TPIT37b), exactly; PITMa_M and PITXa_M give the pages
// PITMa and PITXa. Nullptr for an unknown name.
const PageInfo* FindPage(std::string_view name);
// The pages of the form whose first page is given, in order.
std::vector<const PageInfo*> FormPages(std::string_view firstPage);
// Every value field of the page with its kind (texts first, then amounts, check boxes, numbers).
std::vector<std::pair<std::string, FieldKind>> PageFields(const PageInfo& page);
