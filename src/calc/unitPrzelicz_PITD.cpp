#include "calc/unitPrzelicz_PITD.h"

#include "calc/CalcSteps.h"
#include "calc/Calculation.h"
#include "calc/PositionRange.h"
#include "calc/WholeGrosze.h"
#include "fields/FieldHelpers.h"
#include "fields/Taxation.h"
#include "text/NumberText.h"

namespace {

using enum PitDMessage;
constexpr long double kSavingsReliefLimit = 11340;

// A part above the amount it is taken from; the POPRAW value is that amount as two decimals.
void checkPart(Calculation& c, const char* part, const char* amount, PitDMessage message) {
    if (Exceeds(c.Num(part), c.Num(amount)))
        c.RegisterMessage(message, {FormatAmount(c.Num(amount))});
}

// The spouses' split of an amount must add up to it in whole grosze.
void checkSplit(Calculation& c, const char* taxpayer, const char* spouse, const char* amount,
                PitDMessage message) {
    if (RoundToWholeGrosze(c.Num(taxpayer) + c.Num(spouse)) != RoundToWholeGrosze(c.Num(amount)))
        c.RegisterMessage(message);
}

} // namespace

void RecalculatePITD(Calculation& c) {
    const TaxMethod method = c.TaxationMethod();

    if (method == TaxMethod::SingleParent) {
        c.ClearFields({"p2"}, "");
        c.ClearFields(PositionRange(16, 27), "");
        c.ClearFields({"p32", "p34", "p42", "p44", "p51", "p53"}, "");
    }
    // Taxed individually while the spouse's NIP is given: the spouses split the amounts for
    // PIT-36 and PIT-37 as well.
    const bool spousesSplit = method == TaxMethod::Individual && !c.ReadField("p2").empty();

    checkPart(c, "p29", "p28", InterestForPit28AboveInterest);
    c.WriteAmount("p30", c.Num("p28") - c.Num("p29"));
    checkSplit(c, "p31", "p32", "p29", InterestForPit28SplitUneven);
    if (spousesSplit)
        checkSplit(c, "p33", "p34", "p30", InterestForScaleSplitUneven);

    c.WriteAmount("p38", c.Num("p36") + c.Num("p37"));
    checkPart(c, "p39", "p38", ExpensesForPit28AboveTotal);
    c.PositiveDifference("p38", "p39", "p40");
    checkSplit(c, "p41", "p42", "p39", ExpensesForPit28SplitUneven);
    if (spousesSplit)
        checkSplit(c, "p43", "p44", "p40", ExpensesForScaleSplitUneven);

    if (Exceeds(c.Num("p45"), kSavingsReliefLimit))
        c.RegisterLimitMessage(SavingsReliefAboveLimit, kSavingsReliefLimit);
    c.WriteAmount("p47", c.Num("p45") + c.Num("p46"));
    checkPart(c, "p48", "p47", ReliefForPit28AboveTotal);
    c.WriteAmount("p49", c.Num("p47") - c.Num("p48"));
    checkSplit(c, "p50", "p51", "p48", ReliefForPit28SplitUneven);
    if (spousesSplit)
        checkSplit(c, "p52", "p53", "p49", ReliefForScaleSplitUneven);
}
