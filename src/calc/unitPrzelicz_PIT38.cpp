#include "calc/unitPrzelicz_PIT38.h"

#include "calc/CalcSteps.h"
#include "calc/MessageList.h"
#include "calc/SplitDifference.h"
#include "pages/FieldHelpers.h"
#include "pages/NumberText.h"

namespace {

constexpr auto kGroup = MessageGroup::Pit38;

} // namespace

void RecalculatePIT38(const std::string& section) {
    SetCurrentSection(section);
    MessageList().Reset();

    if (!Ticked("p6a") && !Ticked("p6b"))
        RegisterMessage(kGroup, 0);

    WriteRoundedTwice("p23", Num("p19") + Num("p21"));
    WriteRoundedTwice("p24", Num("p20") + Num("p22"));
    SplitDifference("p25", "p26", Num("p23") - Num("p24"), WriteRoundedTwice);

    if (Exceeds(Num("p27"), Num("p25")))
        RegisterLimitMessage(kGroup, 1, Num("p25"));
    WriteField("p28", FormatWholeZlotyOnce(NotBelowZero(Num("p25") - Num("p27"))));
    WriteRoundedTwice("p30", Num("p28") * (Num("p29") / 100));

    const long double taxDue = Num("p30") - (Num("p31") + Num("p32"));
    if (Exceeds(taxDue, 0)) {
        WriteField("p33", FormatWholeZlotyOnce(taxDue));
        WriteField("p34", "0,00");
    } else {
        WriteField("p33", "0,00");
        WriteRoundedTwice("p34", -taxDue);
    }

    SplitDifference("p37", "p38", (Num("p33") + Num("p35")) - (Num("p34") + Num("p36")),
                    WriteRoundedTwice);
}
