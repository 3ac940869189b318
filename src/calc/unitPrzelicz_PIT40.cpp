#include "calc/unitPrzelicz_PIT40.h"

#include "calc/CalcSteps.h"
#include "calc/MessageList.h"
#include "calc/SplitDifference.h"
#include "fields/FieldHelpers.h"
#include "fields/TaxScale.h"
#include "text/NumberText.h"

namespace {

using enum Pit40Message;

void incomeRowsAndTotals() {
    WriteRoundedTwice("p38", NotBelowZero((Num("p36") + Num("p40")) - (Num("p37") + Num("p41"))));
    WriteRoundedTwice("p43", Num("p42"));
    WriteAmount("p46", Num("p45"));
    WriteAmount("p49", Num("p48"));
    PositiveDifference("p51", "p52", "p53");
    PositiveDifference("p55", "p56", "p57");
    PositiveDifference("p59", "p60", "p61");

    SumFields({"p36", "p40", "p42", "p45", "p48", "p51", "p55", "p59"}, "p63");
    SumFields({"p37", "p41", "p52", "p56", "p60"}, "p64");
    SumFields({"p38", "p43", "p46", "p49", "p53", "p57", "p61"}, "p65");
    SumFields({"p39", "p44", "p47", "p50", "p54", "p58", "p62"}, "p66");
    // The advances are a whole-number field: their two-decimal sum goes to full złoty.
    WriteWholeNumber("p66", Num("p66"));
}

} // namespace

void RecalculatePIT40() {
    if (!Ticked("p6a") && !Ticked("p6b"))
        RegisterMessage(PurposeMissing);
    if (!Ticked("p7a") && !Ticked("p7b"))
        RegisterMessage(PayerKindMissing);

    incomeRowsAndTotals();

    const long double deductions = Num("p67") + Num("p68") + Num("p70");
    if (Exceeds(deductions, Num("p65")))
        RegisterMessage(DeductionsAboveIncome);
    // p71: podstawa obliczenia podatku; p72: podatek według skali; p74: podatek. Deductions
    // above the income leave a negative base, shown as it is.
    WriteField("p71", FormatWholeZlotyOnce(Num("p65") - deductions));
    WriteRoundedTwice("p72", TaxByScale(Num("p71")));
    WriteRoundedTwice("p74", Num("p72") + Num("p73"));

    if (Exceeds(Num("p76"), Num("p74")))
        RegisterLimitMessage(HealthAboveTax, Num("p74"));
    long double tax = Num("p74") - Num("p76");
    if (Exceeds(Num("p78"), 0) && Exceeds(Num("p78"), tax)) {
        tax = TruncateToDecimals(tax, 2);
        RegisterLimitMessage(DeductionsAboveTax, tax);
    }
    // p79: podatek należny.
    WriteField("p79", FormatWholeZlotyOnce(NotBelowZero(tax - Num("p78"))));

    // p80, p81: różnica do zapłaty, nadpłata.
    SplitDifference("p80", "p81", Num("p79") - Num("p66"), WriteRoundedTwice);
}
