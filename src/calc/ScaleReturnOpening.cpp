/*
 * Prepares the current section for calculation and returns the taxation method that decides
 * whether the spouse's fields are filled. The section is set before any field is read, and the
 * message list is emptied before the first message is registered, since a later reset would wipe
 * it.
 */
#include "calc/ScaleReturnOpening.h"

#include "calc/CalcSteps.h"
#include "calc/MessageList.h"
#include "pages/FieldHelpers.h"
#include "pages/Taxation.h"

#include <utility>

namespace {

// Spouse's field, taxpayer's field.
const std::pair<const char*, const char*> kSharedIdentification[] = {
    {"p21", "p9"},  {"p24", "p12"}, {"p25", "p13"}, {"p26", "p14"}, {"p27", "p15"},
    {"p28", "p16"}, {"p29", "p17"}, {"p30", "p18"}, {"p31", "p19"}, {"p32", "p20"}};

void copyIdentificationToSpouse() {
    // Only empty fields are filled, so a differing entry for the spouse stays. A copied value
    // counts as an entry on the next run, so a later change to the taxpayer's field does not carry
    // over.
    for (const auto& [spouse, taxpayer] : kSharedIdentification)
        if (ReadField(spouse).empty())
            WriteField(spouse, ReadField(taxpayer));
}

} // namespace

TaxMethod OpenScaleReturn(const std::string& section, MessageGroup group) {
    SetCurrentSection(section);
    MessageList().Reset();
    const TaxMethod method = TaxationMethod();
    if (method == TaxMethod::None)
        RegisterMessage(group, 0);
    if (!Ticked("p8a") && !Ticked("p8b"))
        RegisterMessage(group, 1);
    if (IsJointTaxation(method))
        copyIdentificationToSpouse();
    return method;
}
