#include "calc/unitPrzelicz_PIT2K.h"

#include "calc/CalcSteps.h"
#include "calc/MessageList.h"
#include "calc/PositionRange.h"
#include "pages/FieldHelpers.h"
#include "pages/Taxation.h"

namespace {

constexpr auto kGroup = MessageGroup::Pit2K;

} // namespace

void RecalculatePIT2K(const std::string& section) {
    SetCurrentSection(section);
    MessageList().Reset();

    // A single parent files without the spouse's data.
    if (TaxationMethod() == TaxMethod::SingleParent) {
        ClearFields({"p2"}, "");
        ClearFields(PositionRange(15, 26), "");
    }
    if (Exceeds(Num("p33"), Num("p32")))
        RegisterLimitMessage(kGroup, 0, Num("p32"));
}
