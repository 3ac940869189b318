#include "calc/Calculations.h"

#include "calc/MessageList.h"
#include "calc/unitPrzelicz_PIT28.h"
#include "calc/unitPrzelicz_PIT28A.h"
#include "calc/unitPrzelicz_PIT28B.h"
#include "calc/unitPrzelicz_PIT2K.h"
#include "calc/unitPrzelicz_PIT36.h"
#include "calc/unitPrzelicz_PIT36L.h"
#include "calc/unitPrzelicz_PIT37.h"
#include "calc/unitPrzelicz_PIT38.h"
#include "calc/unitPrzelicz_PIT40.h"
#include "calc/unitPrzelicz_PITB.h"
#include "calc/unitPrzelicz_PITD.h"
#include "calc/unitPrzelicz_PITM.h"
#include "calc/unitPrzelicz_PITO.h"
#include "calc/unitPrzelicz_PITX.h"
#include "calc/unitPrzelicz_PITZ.h"
#include "calc/unitPrzelicz_PITZG.h"
#include "pages/FieldHelpers.h"

#include <map>

namespace {

const std::map<std::string_view, CalculationProcedure> kCalculations = {
    {"PIT28a", RecalculatePIT28}, {"PIT28Aa", RecalculatePIT28A}, {"PIT28Ba", RecalculatePIT28B},
    {"PIT36a", RecalculatePIT36}, {"PIT36La", RecalculatePIT36L}, {"PIT37a", RecalculatePIT37},
    {"PIT38a", RecalculatePIT38}, {"PIT40a", RecalculatePIT40},   {"PITBa", RecalculatePITB},
    {"PITDa", RecalculatePITD},   {"PITMa", RecalculatePITM},     {"PITOa", RecalculatePITO},
    {"PITXa", RecalculatePITX},   {"PITZa", RecalculatePITZ},     {"PIT2Ka", RecalculatePIT2K},
    {"PITZGa", RecalculatePITZG},
};

} // namespace

CalculationProcedure CalculationFor(std::string_view windowName) {
    const auto it = kCalculations.find(SplitAt(windowName, '_', '1'));
    return it == kCalculations.end() ? nullptr : it->second;
}

void RunCalculation(CalculationProcedure calculate, const std::string& section) {
    SetCurrentSection(section);
    MessageList().Reset();
    calculate();
}

bool RecomputeForm(const std::string& windowName) {
    const CalculationProcedure calculate = CalculationFor(windowName);
    if (calculate)
        RunCalculation(calculate, windowName);
    return calculate != nullptr;
}
