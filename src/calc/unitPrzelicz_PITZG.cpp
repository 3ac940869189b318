#include "calc/unitPrzelicz_PITZG.h"

#include "calc/MessageList.h"
#include "calc/PositionRange.h"
#include "fields/FieldHelpers.h"
#include "fields/Taxation.h"
#include "session/ProgramState.h"

namespace {

using enum PitZGMessage;

// Part C.1 (PIT-36 only): six rows of three columns and their totals.
void partC1Totals() {
    SumFields({"p9", "p12", "p15", "p18", "p21", "p24"}, "p27");
    SumFields({"p10", "p13", "p16", "p19", "p22", "p25"}, "p28");
    SumFields({"p11", "p14", "p17", "p20", "p23", "p26"}, "p29");
}

} // namespace

void RecalculatePITZG() {
    const int declaration = DeclarationIndex();

    std::string spouse;
    if (declaration == FormIndex(Form::PIT36)) {
        partC1Totals();
        spouse = ReadField("p2", "", "PIT36a");
    } else {
        ClearFields(PositionRange(9, 29), "");
        if (declaration == FormIndex(Form::PIT38))
            ClearFields({"p30", "p31"}, "");
    }

    const std::string taxpayer =
        declaration >= 0 ? ReadField("p1", "", MainPageTable[declaration]) : "";
    const std::string own = ReadField("p1");
    if (own.empty())
        RegisterMessage(TaxNumberMissing);
    else if (own != taxpayer && own != spouse)
        RegisterMessage(TaxNumberOfNoFiler);
}
