#pragma once

#include <span>
#include <string_view>

// The forms of the 2006 returns, each named once. Every table of forms in the program (form
// actions, toolbar, calculations, the whole-return check, printing, the forms a declaration
// allows) derives from the catalogue below.

// In the order of the main page table: the six declarations, the ten attachments, then the
// spouse's copies of PIT/M and PIT/X. The form index of identification copying is this order.
enum class Form {
    PIT28,
    PIT36,
    PIT36L,
    PIT37,
    PIT38,
    PIT40,
    PITB,
    PITD,
    PITM,
    PITO,
    PITX,
    PITZ,
    PIT2K,
    PIT28A,
    PIT28B,
    PITZG,
    PITMSpouse,
    PITXSpouse,
};
constexpr int kFormCount = 18;
constexpr int FormIndex(Form form) {
    return static_cast<int>(form);
}

// The declaration kind of a data set, as MAIN/PIT stores it.
enum class Declaration { None, PIT28, PIT36, PIT36L, PIT37, PIT38, PIT40 };

enum class FormRole { Declaration, Attachment, SpouseCopy };

// Declarations as a set of bits, for the forms a declaration allows.
constexpr unsigned DeclarationBit(Declaration kind) {
    return 1u << static_cast<unsigned>(kind);
}
template <typename... Kinds> constexpr unsigned In(Kinds... kinds) {
    return (DeclarationBit(kinds) | ...);
}

struct FormRow {
    Form form;
    std::string_view firstPage; // the section of the first instance: PIT37a, PITMa_M
    std::string_view caption;   // of the form action: "PIT-37", "PIT/M małżonek"
    std::string_view action;    // ActionPIT37
    std::string_view hint;      // "Formularz PIT-37"; none for the spouse's copies
    FormRole role;
    bool severalCopies;            // PIT/B, PIT/O, PIT/ZG: PITOa, PITOa_1, PITOa_2 ...
    bool identificationOnOpen;     // the declaration's identification goes in before opening
    int toolbarPlace;              // from the top of the toolbar window; -1 for none
    std::string_view printCaption; // the box of the print choice: "PIT/M podatnik"
    int printPlace;                // order of printing
    int checkPlace;                // order of "Sprawdź zeznanie"
    unsigned allowedIn;            // the declarations whose sets may hold the form
};

std::span<const FormRow> AllForms();
const FormRow& FormRowOf(Form form);
// The form whose first page (or spouse's section) is exactly this name: PIT37a, PITMa_M.
const FormRow* FormWithFirstPage(std::string_view firstPage);
// The form of an instance section: the name before its first "_" (PITOa_1 is PIT/O), except
// the spouse's PITMa_M and PITXa_M, which are forms of their own.
const FormRow* FormOfSection(std::string_view section);
// Whether a set of this declaration kind may hold the form.
bool FormAllowed(Form form, Declaration kind);
