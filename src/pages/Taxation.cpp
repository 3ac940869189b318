#include "pages/Taxation.h"

#include "pages/FieldHelpers.h"
#include "pages/ProgramState.h"

#include <string>

namespace {

constexpr std::string_view kTicked = "[X]";

enum DeclarationIndexes { kPit28 = 0, kPit36 = 1, kPit36L = 2, kPit37 = 3, kPit38 = 4 };

bool ticked(std::string_view field, std::string_view section) {
    return ReadField(field, "", section) == kTicked;
}

} // namespace

int DeclarationIndex() {
    int index = -1;
    for (int i = kPit28; i <= kPit37 && index < 0; ++i)
        if (AllowedForms[i])
            index = i;
    return AllowedForms[kPit38] ? kPit38 : index;
}

int TaxationChoice(std::string_view section) {
    const std::string letters = "abcd";
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (ticked(std::string("p6") + letters[i], section))
            return static_cast<int>(i) + 1;
    return 0;
}

int TaxationMethod() {
    switch (const int index = DeclarationIndex()) {
    case kPit28:
    case kPit38:
        return 1;
    case kPit36:
    case kPit37:
        return TaxationChoice(MainPageTable[index]);
    default:
        return 0;
    }
}

bool IsJointTaxation(int method) {
    return method == 2 || method == 3;
}

bool JointTaxation() {
    return IsJointTaxation(TaxationMethod());
}

int Pit28Choice107() {
    if (DeclarationIndex() != kPit28)
        return -1;
    if (ticked("p107a", "PIT28a"))
        return 1;
    return ticked("p107b", "PIT28a") ? 2 : 0;
}
