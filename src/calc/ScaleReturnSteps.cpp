/*
 * Runs the checks that two returns share, working on the Calculation passed in and taking the
 * messages from the caller, so the same code serves both forms. OpenScaleReturn returns the
 * taxation method, from which a caller can tell whether taxation is joint, as
 * CheckDeductionsFromTax needs to know.
 */
#include "calc/ScaleReturnSteps.h"

#include "calc/CalcSteps.h"
#include "calc/Calculation.h"
#include "fields/FieldHelpers.h"
#include "fields/Taxation.h"

#include <utility>

namespace {

// Spouse's field, taxpayer's field.
const std::pair<const char*, const char*> kSharedIdentification[] = {
    {"p21", "p9"},  {"p24", "p12"}, {"p25", "p13"}, {"p26", "p14"}, {"p27", "p15"},
    {"p28", "p16"}, {"p29", "p17"}, {"p30", "p18"}, {"p31", "p19"}, {"p32", "p20"}};

void copyIdentificationToSpouse(Calculation& c) {
    // A field that already holds text is left alone, so running the step again never overwrites
    // the spouse's own data.
    for (const auto& [spouse, taxpayer] : kSharedIdentification)
        if (c.ReadField(spouse).empty())
            c.WriteField(spouse, c.ReadField(taxpayer));
}

} // namespace

TaxMethod OpenScaleReturn(Calculation& c, const ScaleReturnMessages& messages) {
    const TaxMethod method = c.TaxationMethod();
    if (method == TaxMethod::None)
        c.RegisterMessage(messages.taxationMethodMissing);
    // One tick of the two is enough; the message appears only when both are missing.
    if (!c.Ticked("p8a") && !c.Ticked("p8b"))
        c.RegisterMessage(messages.purposeMissing);
    if (IsJointTaxation(method))
        copyIdentificationToSpouse(c);
    return method;
}

void CheckDeductionsFromTax(Calculation& c, const TaxDeductions& fields,
                            const ScaleReturnMessages& messages, bool joint) {
    const long double tax = c.Num(fields.tax);
    const long double health = c.Num(fields.health[0]) + (joint ? c.Num(fields.health[1]) : 0);
    // A health amount equal to the tax passes. Taxed alone, the message carries the tax as the
    // highest amount allowed; jointly the limit falls on the sum of two fields, and the message
    // carries no amount.
    if (Exceeds(health, tax)) {
        if (joint)
            c.RegisterMessage(messages.jointHealthAboveTax);
        else
            c.RegisterLimitMessage(messages.healthAboveTax, tax);
    }
    const long double room = tax - (c.Num(fields.health[0]) + c.Num(fields.health[1]));
    const long double pitO = c.Num(fields.pitO[0]) + (joint ? c.Num(fields.pitO[1]) : 0);
    if (Exceeds(pitO, room)) {
        // Jointly, the spouse's deduction is taken as fixed and the rest is offered to the
        // taxpayer. With a tax of 1000, health amounts of 300 and 200 and deductions of 400 and
        // 250, the room is 500, the sum of 650 exceeds it, and 250 is offered.
        if (joint)
            c.RegisterLimitMessage(messages.jointPitOAboveTax, room - c.Num(fields.pitO[1]));
        else
            c.RegisterLimitMessage(messages.pitOAboveTax, room);
    }
}
