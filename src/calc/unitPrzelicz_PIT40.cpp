#include "calc/unitPrzelicz_PIT40.h"

#include "calc/CalcSteps.h"
#include "calc/Calculation.h"
#include "calc/SplitDifference.h"
#include "fields/FieldHelpers.h"
#include "fields/TaxScale.h"
#include "text/NumberText.h"

namespace {

using enum Pit40Message;

void incomeRowsAndTotals(Calculation& c) {
    c.WriteRoundedTwice(
        "p38", NotBelowZero((c.Num("p36") + c.Num("p40")) - (c.Num("p37") + c.Num("p41"))));
    c.WriteRoundedTwice("p43", c.Num("p42"));
    c.WriteAmount("p46", c.Num("p45"));
    c.WriteAmount("p49", c.Num("p48"));
    c.PositiveDifference("p51", "p52", "p53");
    c.PositiveDifference("p55", "p56", "p57");
    c.PositiveDifference("p59", "p60", "p61");

    c.SumFields({"p36", "p40", "p42", "p45", "p48", "p51", "p55", "p59"}, "p63");
    c.SumFields({"p37", "p41", "p52", "p56", "p60"}, "p64");
    c.SumFields({"p38", "p43", "p46", "p49", "p53", "p57", "p61"}, "p65");
    c.SumFields({"p39", "p44", "p47", "p50", "p54", "p58", "p62"}, "p66");
    // The advances are a whole-number field: their two-decimal sum goes to full złoty.
    c.WriteWholeNumber("p66", c.Num("p66"));
}

} // namespace

void RecalculatePIT40(Calculation& c) {
    if (!c.Ticked("p6a") && !c.Ticked("p6b"))
        c.RegisterMessage(PurposeMissing);
    if (!c.Ticked("p7a") && !c.Ticked("p7b"))
        c.RegisterMessage(PayerKindMissing);

    incomeRowsAndTotals(c);

    const long double deductions = c.Num("p67") + c.Num("p68") + c.Num("p70");
    if (Exceeds(deductions, c.Num("p65")))
        c.RegisterMessage(DeductionsAboveIncome);
    // p71: podstawa obliczenia podatku; p72: podatek według skali; p74: podatek. Deductions
    // above the income leave a negative base, shown as it is.
    c.WriteField("p71", FormatWholeZlotyOnce(c.Num("p65") - deductions));
    c.WriteRoundedTwice("p72", TaxByScale(c.Num("p71")));
    c.WriteRoundedTwice("p74", c.Num("p72") + c.Num("p73"));

    if (Exceeds(c.Num("p76"), c.Num("p74")))
        c.RegisterLimitMessage(HealthAboveTax, c.Num("p74"));
    long double tax = c.Num("p74") - c.Num("p76");
    if (Exceeds(c.Num("p78"), 0) && Exceeds(c.Num("p78"), tax)) {
        tax = TruncateToDecimals(tax, 2);
        c.RegisterLimitMessage(DeductionsAboveTax, tax);
    }
    // p79: podatek należny.
    c.WriteField("p79", FormatWholeZlotyOnce(NotBelowZero(tax - c.Num("p78"))));

    // p80, p81: różnica do zapłaty, nadpłata.
    SplitDifference(c, "p80", "p81", c.Num("p79") - c.Num("p66"), &Calculation::WriteRoundedTwice);
}
