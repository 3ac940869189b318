#include "calc/unitPrzelicz_PIT2K.h"

#include "calc/CalcSteps.h"
#include "calc/Calculation.h"
#include "calc/PositionRange.h"
#include "fields/FieldHelpers.h"
#include "fields/Taxation.h"

namespace {

using enum Pit2KMessage;

} // namespace

void RecalculatePIT2K(Calculation& c) {
    // A single parent files without the spouse's data.
    if (c.TaxationMethod() == TaxMethod::SingleParent) {
        c.ClearFields({"p2"}, "");
        c.ClearFields(PositionRange(15, 26), "");
    }
    if (Exceeds(c.Num("p33"), c.Num("p32")))
        c.RegisterLimitMessage(InvoicedAboveExpenses, c.Num("p32"));
}
