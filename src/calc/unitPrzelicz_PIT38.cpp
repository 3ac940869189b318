/*
 * Computes the capital income return in one pass: revenue less costs gives income or loss, earlier
 * losses reduce the income to a whole-złoty base, and the rate entered in p29 gives the tax. Each
 * result is written to a field and read back by the next step, so the order matters.
 */
#include "calc/unitPrzelicz_PIT38.h"

#include "calc/CalcSteps.h"
#include "calc/Calculation.h"
#include "calc/SplitDifference.h"
#include "fields/FieldHelpers.h"
#include "text/NumberText.h"

namespace {

using enum Pit38Message;

} // namespace

void RecalculatePIT38(Calculation& c) {
    if (!c.Ticked("p6a") && !c.Ticked("p6b"))
        c.RegisterMessage(PurposeMissing);

    c.WriteRoundedTwice("p23", c.Num("p19") + c.Num("p21"));
    c.WriteRoundedTwice("p24", c.Num("p20") + c.Num("p22"));
    SplitDifference(c, "p25", "p26", c.Num("p23") - c.Num("p24"), &Calculation::WriteRoundedTwice);

    if (Exceeds(c.Num("p27"), c.Num("p25")))
        c.RegisterLimitMessage(LossesAboveIncome, c.Num("p25"));
    // p28: podstawa obliczenia podatku; p30: podatek od dochodów z art.30b.
    c.WriteField("p28", FormatWholeZlotyOnce(NotBelowZero(c.Num("p25") - c.Num("p27"))));
    // p29 holds per cent: a base of 800 at 19 gives 152,00.
    c.WriteRoundedTwice("p30", c.Num("p28") * (c.Num("p29") / 100));

    // p33: podatek należny; p34: nadwyżka podatku zapłaconego za granicą.
    const long double taxDue = c.Num("p30") - (c.Num("p31") + c.Num("p32"));
    // Tax of 152 less 200 in p31 and p32 is -48, so p33 shows 0,00 and p34 takes 48; only the
    // positive side goes to full złoty.
    if (Exceeds(taxDue, 0)) {
        c.WriteField("p33", FormatWholeZlotyOnce(taxDue));
        c.WriteField("p34", "0,00");
    } else {
        c.WriteField("p33", "0,00");
        c.WriteRoundedTwice("p34", -taxDue);
    }

    // p37, p38: kwota do zapłaty, nadpłata.
    SplitDifference(c, "p37", "p38", (c.Num("p33") + c.Num("p35")) - (c.Num("p34") + c.Num("p36")),
                    &Calculation::WriteRoundedTwice);

    c.WriteAttachmentCounts();
}
