#include "calc/unitPrzelicz_PITZ.h"

#include "calc/CalcSteps.h"
#include "calc/Calculation.h"
#include "fields/FieldHelpers.h"
#include "fields/Taxation.h"

namespace {

// With PIT-36L the business is shown there: part B stays empty and section C.1 repeats the
// declaration's positions 98 to 101.
void businessFromPit36L(Calculation& c) {
    c.ClearFields({"p6", "p7", "p10", "p11", "p14", "p15"}, "");
    c.ClearFields({"p8", "p9", "p12", "p13", "p16", "p17", "p18", "p19", "p20", "p21", "p22"}, "");
    const char* const fromDeclaration[][2] = {
        {"p23", "p98"}, {"p24", "p99"}, {"p25", "p100"}, {"p26", "p101"}};
    for (const auto& [field, source] : fromDeclaration)
        c.WriteAmount(field, c.ReadFieldNumber(source, "0", "PIT36La"));
}

void businessOfThisAttachment(Calculation& c) {
    c.SplitIncome("p6", "p7", "p8", "p9");
    c.SplitIncome("p10", "p11", "p12", "p13");
    c.SplitIncome("p14", "p15", "p16", "p17");
    c.WriteAmount("p18", c.Num("p6"));
    c.WriteAmount("p19", c.Num("p7"));
    c.WriteAmount("p20", c.Num("p12"));
    c.WriteAmount("p21", c.Num("p13") + c.Num("p17"));
    c.WriteAmount("p22", c.Num("p16"));
}

} // namespace

void RecalculatePITZ(Calculation& c) {
    if (DeclarationIndex() == FormIndex(Form::PIT36L))
        businessFromPit36L(c);
    else
        businessOfThisAttachment(c);
    c.SplitIncome("p23", "p24", "p25", "p26");

    const long double lossAfterAddition = c.Num("p26") - c.Num("p28");
    if (Exceeds(lossAfterAddition, 0)) {
        c.WriteAmount("p29", lossAfterAddition);
        c.WriteField("p30", "0,00");
    } else {
        c.WriteField("p29", "0,00");
        c.WriteAmount("p30", -lossAfterAddition);
    }

    c.WriteAmount("p31", c.Num("p25") + c.Num("p30"));
    c.WriteAmount("p32", c.Num("p23"));
    c.WriteAmount("p33", c.Num("p24"));
    c.WriteAmount("p34", c.Num("p31"));
    c.WriteAmount("p35", c.Num("p29"));
}
