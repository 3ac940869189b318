#include "calc/ScaleReturnSteps.h"

#include "calc/CalcSteps.h"
#include "calc/MessageList.h"
#include "fields/FieldHelpers.h"
#include "fields/Taxation.h"

#include <utility>

namespace {

// Spouse's field, taxpayer's field.
const std::pair<const char*, const char*> kSharedIdentification[] = {
    {"p21", "p9"},  {"p24", "p12"}, {"p25", "p13"}, {"p26", "p14"}, {"p27", "p15"},
    {"p28", "p16"}, {"p29", "p17"}, {"p30", "p18"}, {"p31", "p19"}, {"p32", "p20"}};

void copyIdentificationToSpouse() {
    for (const auto& [spouse, taxpayer] : kSharedIdentification)
        if (ReadField(spouse).empty())
            WriteField(spouse, ReadField(taxpayer));
}

} // namespace

TaxMethod OpenScaleReturn(const ScaleReturnMessages& messages) {
    const TaxMethod method = TaxationMethod();
    if (method == TaxMethod::None)
        RegisterMessage(messages.taxationMethodMissing);
    if (!Ticked("p8a") && !Ticked("p8b"))
        RegisterMessage(messages.purposeMissing);
    if (IsJointTaxation(method))
        copyIdentificationToSpouse();
    return method;
}

void CheckDeductionsFromTax(const TaxDeductions& fields, const ScaleReturnMessages& messages,
                            bool joint) {
    const long double tax = Num(fields.tax);
    const long double health = Num(fields.health[0]) + (joint ? Num(fields.health[1]) : 0);
    if (Exceeds(health, tax)) {
        if (joint)
            RegisterMessage(messages.jointHealthAboveTax);
        else
            RegisterLimitMessage(messages.healthAboveTax, tax);
    }
    const long double room = tax - (Num(fields.health[0]) + Num(fields.health[1]));
    const long double pitO = Num(fields.pitO[0]) + (joint ? Num(fields.pitO[1]) : 0);
    if (Exceeds(pitO, room)) {
        if (joint)
            RegisterLimitMessage(messages.jointPitOAboveTax, room - Num(fields.pitO[1]));
        else
            RegisterLimitMessage(messages.pitOAboveTax, room);
    }
}
