#include "calc/unitPrzelicz_PITD.h"

#include "calc/CalcSteps.h"
#include "calc/MessageList.h"
#include "calc/PositionRange.h"
#include "calc/WholeGrosze.h"
#include "fields/FieldHelpers.h"
#include "fields/Taxation.h"
#include "text/NumberText.h"

namespace {

using enum PitDMessage;
constexpr long double kSavingsReliefLimit = 11340;

// A part above the amount it is taken from; the POPRAW value is that amount as two decimals.
void checkPart(const char* part, const char* amount, PitDMessage message) {
    if (Exceeds(Num(part), Num(amount)))
        RegisterMessage(message, {FormatAmount(Num(amount))});
}

// The spouses' split of an amount must add up to it in whole grosze.
void checkSplit(const char* taxpayer, const char* spouse, const char* amount, PitDMessage message) {
    if (RoundToWholeGrosze(Num(taxpayer) + Num(spouse)) != RoundToWholeGrosze(Num(amount)))
        RegisterMessage(message);
}

} // namespace

void RecalculatePITD() {
    const TaxMethod method = TaxationMethod();

    if (method == TaxMethod::SingleParent) {
        ClearFields({"p2"}, "");
        ClearFields(PositionRange(16, 27), "");
        ClearFields({"p32", "p34", "p42", "p44", "p51", "p53"}, "");
    }
    // Taxed individually while the spouse's NIP is given: the spouses split the amounts for
    // PIT-36 and PIT-37 as well.
    const bool spousesSplit = method == TaxMethod::Individual && !ReadField("p2").empty();

    checkPart("p29", "p28", InterestForPit28AboveInterest);
    WriteAmount("p30", Num("p28") - Num("p29"));
    checkSplit("p31", "p32", "p29", InterestForPit28SplitUneven);
    if (spousesSplit)
        checkSplit("p33", "p34", "p30", InterestForScaleSplitUneven);

    WriteAmount("p38", Num("p36") + Num("p37"));
    checkPart("p39", "p38", ExpensesForPit28AboveTotal);
    PositiveDifference("p38", "p39", "p40");
    checkSplit("p41", "p42", "p39", ExpensesForPit28SplitUneven);
    if (spousesSplit)
        checkSplit("p43", "p44", "p40", ExpensesForScaleSplitUneven);

    if (Exceeds(Num("p45"), kSavingsReliefLimit))
        RegisterLimitMessage(SavingsReliefAboveLimit, kSavingsReliefLimit);
    WriteAmount("p47", Num("p45") + Num("p46"));
    checkPart("p48", "p47", ReliefForPit28AboveTotal);
    WriteAmount("p49", Num("p47") - Num("p48"));
    checkSplit("p50", "p51", "p48", ReliefForPit28SplitUneven);
    if (spousesSplit)
        checkSplit("p52", "p53", "p49", ReliefForScaleSplitUneven);
}
