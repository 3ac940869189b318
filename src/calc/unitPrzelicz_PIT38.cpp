#include "calc/unitPrzelicz_PIT38.h"

#include "calc/CalcSteps.h"
#include "calc/MessageList.h"
#include "calc/SplitDifference.h"
#include "fields/AttachmentCounts.h"
#include "fields/FieldHelpers.h"
#include "text/NumberText.h"

namespace {

using enum Pit38Message;

} // namespace

void RecalculatePIT38() {
    if (!Ticked("p6a") && !Ticked("p6b"))
        RegisterMessage(PurposeMissing);

    WriteRoundedTwice("p23", Num("p19") + Num("p21"));
    WriteRoundedTwice("p24", Num("p20") + Num("p22"));
    SplitDifference("p25", "p26", Num("p23") - Num("p24"), WriteRoundedTwice);

    if (Exceeds(Num("p27"), Num("p25")))
        RegisterLimitMessage(LossesAboveIncome, Num("p25"));
    // p28: podstawa obliczenia podatku; p30: podatek od dochodów z art.30b.
    WriteField("p28", FormatWholeZlotyOnce(NotBelowZero(Num("p25") - Num("p27"))));
    WriteRoundedTwice("p30", Num("p28") * (Num("p29") / 100));

    // p33: podatek należny; p34: nadwyżka podatku zapłaconego za granicą.
    const long double taxDue = Num("p30") - (Num("p31") + Num("p32"));
    if (Exceeds(taxDue, 0)) {
        WriteField("p33", FormatWholeZlotyOnce(taxDue));
        WriteField("p34", "0,00");
    } else {
        WriteField("p33", "0,00");
        WriteRoundedTwice("p34", -taxDue);
    }

    // p37, p38: kwota do zapłaty, nadpłata.
    SplitDifference("p37", "p38", (Num("p33") + Num("p35")) - (Num("p34") + Num("p36")),
                    WriteRoundedTwice);

    WriteAttachmentCounts();
}
