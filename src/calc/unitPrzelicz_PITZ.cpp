#include "calc/unitPrzelicz_PITZ.h"

#include "calc/CalcSteps.h"
#include "calc/MessageList.h"
#include "fields/FieldHelpers.h"
#include "fields/Taxation.h"

namespace {

// With PIT-36L the business is shown there: part B stays empty and section C.1 repeats the
// declaration's positions 98 to 101.
void businessFromPit36L() {
    ClearFields({"p6", "p7", "p10", "p11", "p14", "p15"}, "");
    ClearFields({"p8", "p9", "p12", "p13", "p16", "p17", "p18", "p19", "p20", "p21", "p22"}, "");
    const char* const fromDeclaration[][2] = {
        {"p23", "p98"}, {"p24", "p99"}, {"p25", "p100"}, {"p26", "p101"}};
    for (const auto& [field, source] : fromDeclaration)
        WriteAmount(field, ReadFieldNumber(source, "0", "PIT36La"));
}

void businessOfThisAttachment() {
    SplitIncome("p6", "p7", "p8", "p9");
    SplitIncome("p10", "p11", "p12", "p13");
    SplitIncome("p14", "p15", "p16", "p17");
    WriteAmount("p18", Num("p6"));
    WriteAmount("p19", Num("p7"));
    WriteAmount("p20", Num("p12"));
    WriteAmount("p21", Num("p13") + Num("p17"));
    WriteAmount("p22", Num("p16"));
}

} // namespace

void RecalculatePITZ() {
    if (DeclarationIndex() == FormIndex(Form::PIT36L))
        businessFromPit36L();
    else
        businessOfThisAttachment();
    SplitIncome("p23", "p24", "p25", "p26");

    const long double lossAfterAddition = Num("p26") - Num("p28");
    if (Exceeds(lossAfterAddition, 0)) {
        WriteAmount("p29", lossAfterAddition);
        WriteField("p30", "0,00");
    } else {
        WriteField("p29", "0,00");
        WriteAmount("p30", -lossAfterAddition);
    }

    WriteAmount("p31", Num("p25") + Num("p30"));
    WriteAmount("p32", Num("p23"));
    WriteAmount("p33", Num("p24"));
    WriteAmount("p34", Num("p31"));
    WriteAmount("p35", Num("p29"));
}
