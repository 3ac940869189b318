/*
 * Totals the children's income and advances and passes all or half of them to the parent's fields
 * p29 and p30. The row results and p7 must be written before the column sums that read them.
 */
#include "calc/unitPrzelicz_PITM.h"

#include "calc/CalcSteps.h"
#include "calc/Calculation.h"
#include "fields/FieldHelpers.h"

namespace {

using enum PitMMessage;

// Who may take the children's income: 1 both parents, 2 one parent, 0 not chosen.
int incomeTakenBy(Calculation& c) {
    // If both boxes are ticked, p28b wins.
    if (c.Ticked("p28b"))
        return 2;
    return c.Ticked("p28a") ? 1 : 0;
}

} // namespace

void RecalculatePITM(Calculation& c) {
    const bool spouseCopy = c.section().find('_') != std::string::npos;

    c.WriteField("p7", c.ReadField("p6"));
    c.SplitIncome("p9", "p10", "p11", "p12");
    c.SplitIncome("p14", "p15", "p16", "p17");
    c.SplitIncome("p19", "p20", "p21", "p22");
    c.SumFields({"p6", "p9", "p14", "p19"}, "p24");
    c.SumFields({"p10", "p15", "p20"}, "p25");
    c.SumFields({"p7", "p11", "p16", "p21"}, "p26");
    c.SumFields({"p8", "p13", "p18", "p23"}, "p27");

    // With no choice made the message is registered and the full amounts are still carried over.
    const int takenBy = incomeTakenBy(c);
    if (takenBy == 0)
        c.RegisterMessage(spouseCopy ? SpouseIncomeRightMissing : IncomeRightMissing);

    // Both parents take half of the children's income each.
    const long double part = takenBy == 1 ? 0.5L : 1;
    c.WriteRoundedTwice("p29", c.Num("p26") * part);
    c.WriteRoundedTwice("p30", c.Num("p27") * part);
}
