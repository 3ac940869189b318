#include "calc/unitPrzelicz_PITX.h"

#include "calc/CalcSteps.h"
#include "calc/MessageList.h"
#include "pages/FieldHelpers.h"
#include "pages/NumberText.h"

namespace {

constexpr auto kGroup = MessageGroup::PitX;

void writeWholeZlotyOnce(std::string_view field, long double value) {
    WriteField(field, FormatWholeZlotyOnce(value));
}

} // namespace

void RecalculatePITX(const std::string& section) {
    SetCurrentSection(section);
    MessageList().Reset();
    const bool spouseCopy = section.find('_') != std::string::npos;

    writeWholeZlotyOnce("p8", Num("p6") * (Num("p7") / 100));
    WriteRoundedTwice("p9", Num("p8") * 0.1L);
    writeWholeZlotyOnce("p10", Num("p10"));

    if (Exceeds(Num("p12"), Num("p11")))
        RegisterLimitMessage(kGroup, spouseCopy ? 1 : 0, Num("p11"));

    const long double excess = Num("p11") - (Num("p12") + Num("p13"));
    const bool taxLeft = Exceeds(excess, 0);
    writeWholeZlotyOnce("p14", taxLeft ? excess : 0);
    writeWholeZlotyOnce("p15", taxLeft ? 0 : -excess);
}
