/*
 * Works out which declaration is in force and how the taxpayer is taxed. The declaration comes
 * from the global AllowedForms, while the ticks are read from the set passed in, so a set other
 * than the open one is still judged by the open set's declaration. TaxationMethod combines the
 * two, and JointTaxation reduces its answer to yes or no.
 */
#include "fields/Taxation.h"

#include "fields/FieldHelpers.h"
#include "session/ProgramState.h"

#include <string>

namespace {

constexpr std::string_view kTicked = "[X]";

bool ticked(std::string_view field, std::string_view section, const SetFile& set) {
    return ReadField(field, "", section, set) == kTicked;
}

} // namespace

int DeclarationIndex() {
    int index = -1;
    for (Form form : {Form::PIT28, Form::PIT36, Form::PIT36L, Form::PIT37})
        if (index < 0 && AllowedForms[FormIndex(form)])
            index = FormIndex(form);
    return AllowedForms[FormIndex(Form::PIT38)] ? FormIndex(Form::PIT38) : index;
}

TaxMethod TaxationChoice(std::string_view section, const SetFile& set) {
    const std::string letters = "abcd";
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (ticked(std::string("p6") + letters[i], section, set))
            return static_cast<TaxMethod>(i + 1);
    return TaxMethod::None;
}

TaxMethod TaxationMethod(const SetFile& set) {
    const int index = DeclarationIndex();
    if (index == FormIndex(Form::PIT28) || index == FormIndex(Form::PIT38))
        return TaxMethod::Individual;
    if (index == FormIndex(Form::PIT36) || index == FormIndex(Form::PIT37))
        return TaxationChoice(MainPageTable[index], set);
    return TaxMethod::None;
}

bool IsJointTaxation(TaxMethod method) {
    return method == TaxMethod::Joint || method == TaxMethod::Widowed;
}

bool JointTaxation(const SetFile& set) {
    return IsJointTaxation(TaxationMethod(set));
}

int Pit28Choice107(const SetFile& set) {
    if (DeclarationIndex() != FormIndex(Form::PIT28))
        return -1;
    // If both boxes are ticked, p107a wins.
    if (ticked("p107a", "PIT28a", set))
        return 1;
    return ticked("p107b", "PIT28a", set) ? 2 : 0;
}
