#include "calc/unitPrzelicz_PITX.h"

#include "calc/CalcSteps.h"
#include "calc/Calculation.h"
#include "fields/FieldHelpers.h"
#include "text/NumberText.h"

namespace {

using enum PitXMessage;

void writeWholeZlotyOnce(Calculation& c, std::string_view field, long double value) {
    c.WriteField(field, FormatWholeZlotyOnce(value));
}

} // namespace

void RecalculatePITX(Calculation& c) {
    const bool spouseCopy = c.section().find('_') != std::string::npos;

    // p8: dochód z remanentu likwidacyjnego; p9: zryczałtowany podatek; p10: podatek
    // niepobrany przez płatnika.
    writeWholeZlotyOnce(c, "p8", c.Num("p6") * (c.Num("p7") / 100));
    c.WriteRoundedTwice("p9", c.Num("p8") * 0.1L);
    writeWholeZlotyOnce(c, "p10", c.Num("p10"));

    if (Exceeds(c.Num("p12"), c.Num("p11")))
        c.RegisterLimitMessage(spouseCopy ? SpousePaidAbroadAboveTax : PaidAbroadAboveTax,
                               c.Num("p11"));

    // p14: różnica między podatkiem zryczałtowanym a zapłaconym za granicą; p15: nadwyżka
    // podatku zapłaconego za granicą.
    const long double excess = c.Num("p11") - (c.Num("p12") + c.Num("p13"));
    const bool taxLeft = Exceeds(excess, 0);
    writeWholeZlotyOnce(c, "p14", taxLeft ? excess : 0);
    writeWholeZlotyOnce(c, "p15", taxLeft ? 0 : -excess);
}
