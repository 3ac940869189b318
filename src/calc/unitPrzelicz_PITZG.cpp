#include "calc/unitPrzelicz_PITZG.h"

#include "calc/Calculation.h"
#include "calc/PositionRange.h"
#include "fields/FieldHelpers.h"
#include "fields/Taxation.h"
#include "session/ProgramState.h"

namespace {

using enum PitZGMessage;

// Part C.1 (PIT-36 only): six rows of three columns and their totals.
void partC1Totals(Calculation& c) {
    c.SumFields({"p9", "p12", "p15", "p18", "p21", "p24"}, "p27");
    c.SumFields({"p10", "p13", "p16", "p19", "p22", "p25"}, "p28");
    c.SumFields({"p11", "p14", "p17", "p20", "p23", "p26"}, "p29");
}

} // namespace

void RecalculatePITZG(Calculation& c) {
    const int declaration = DeclarationIndex();

    std::string spouse;
    if (declaration == FormIndex(Form::PIT36)) {
        partC1Totals(c);
        spouse = c.ReadField("p2", "", "PIT36a");
    } else {
        c.ClearFields(PositionRange(9, 29), "");
        if (declaration == FormIndex(Form::PIT38))
            c.ClearFields({"p30", "p31"}, "");
    }

    const std::string taxpayer =
        declaration >= 0 ? c.ReadField("p1", "", MainPageTable[declaration]) : "";
    const std::string own = c.ReadField("p1");
    if (own.empty())
        c.RegisterMessage(TaxNumberMissing);
    else if (own != taxpayer && own != spouse)
        c.RegisterMessage(TaxNumberOfNoFiler);
}
