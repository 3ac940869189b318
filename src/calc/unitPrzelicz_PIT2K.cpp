#include "calc/unitPrzelicz_PIT2K.h"

#include "calc/CalcSteps.h"
#include "calc/MessageList.h"
#include "calc/PositionRange.h"
#include "fields/FieldHelpers.h"
#include "fields/Taxation.h"

namespace {

using enum Pit2KMessage;

} // namespace

void RecalculatePIT2K() {
    // A single parent files without the spouse's data.
    if (TaxationMethod() == TaxMethod::SingleParent) {
        ClearFields({"p2"}, "");
        ClearFields(PositionRange(15, 26), "");
    }
    if (Exceeds(Num("p33"), Num("p32")))
        RegisterLimitMessage(InvoicedAboveExpenses, Num("p32"));
}
