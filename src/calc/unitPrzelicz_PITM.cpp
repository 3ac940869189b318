#include "calc/unitPrzelicz_PITM.h"

#include "calc/CalcSteps.h"
#include "calc/MessageList.h"
#include "fields/FieldHelpers.h"

namespace {

using enum PitMMessage;

// Who may take the children's income: 1 both parents, 2 one parent, 0 not chosen.
int incomeTakenBy() {
    if (Ticked("p28b"))
        return 2;
    return Ticked("p28a") ? 1 : 0;
}

} // namespace

void RecalculatePITM() {
    const bool spouseCopy = CurrentSection().find('_') != std::string::npos;

    WriteField("p7", ReadField("p6"));
    SplitIncome("p9", "p10", "p11", "p12");
    SplitIncome("p14", "p15", "p16", "p17");
    SplitIncome("p19", "p20", "p21", "p22");
    SumFields({"p6", "p9", "p14", "p19"}, "p24");
    SumFields({"p10", "p15", "p20"}, "p25");
    SumFields({"p7", "p11", "p16", "p21"}, "p26");
    SumFields({"p8", "p13", "p18", "p23"}, "p27");

    const int takenBy = incomeTakenBy();
    if (takenBy == 0)
        RegisterMessage(spouseCopy ? SpouseIncomeRightMissing : IncomeRightMissing);

    // Both parents take half of the children's income each.
    const long double part = takenBy == 1 ? 0.5L : 1;
    WriteRoundedTwice("p29", Num("p26") * part);
    WriteRoundedTwice("p30", Num("p27") * part);
}
