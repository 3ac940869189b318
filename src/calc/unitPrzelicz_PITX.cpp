#include "calc/unitPrzelicz_PITX.h"

#include "calc/CalcSteps.h"
#include "calc/MessageList.h"
#include "fields/FieldHelpers.h"
#include "text/NumberText.h"

namespace {

using enum PitXMessage;

void writeWholeZlotyOnce(std::string_view field, long double value) {
    WriteField(field, FormatWholeZlotyOnce(value));
}

} // namespace

void RecalculatePITX() {
    const bool spouseCopy = CurrentSection().find('_') != std::string::npos;

    // p8: dochód z remanentu likwidacyjnego; p9: zryczałtowany podatek; p10: podatek
    // niepobrany przez płatnika.
    writeWholeZlotyOnce("p8", Num("p6") * (Num("p7") / 100));
    WriteRoundedTwice("p9", Num("p8") * 0.1L);
    writeWholeZlotyOnce("p10", Num("p10"));

    if (Exceeds(Num("p12"), Num("p11")))
        RegisterLimitMessage(spouseCopy ? SpousePaidAbroadAboveTax : PaidAbroadAboveTax,
                             Num("p11"));

    // p14: różnica między podatkiem zryczałtowanym a zapłaconym za granicą; p15: nadwyżka
    // podatku zapłaconego za granicą.
    const long double excess = Num("p11") - (Num("p12") + Num("p13"));
    const bool taxLeft = Exceeds(excess, 0);
    writeWholeZlotyOnce("p14", taxLeft ? excess : 0);
    writeWholeZlotyOnce("p15", taxLeft ? 0 : -excess);
}
