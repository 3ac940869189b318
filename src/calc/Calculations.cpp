#include "calc/Calculations.h"

#include "calc/unitPrzelicz_PIT36.h"
#include "calc/unitPrzelicz_PIT36L.h"
#include "calc/unitPrzelicz_PIT37.h"
#include "pages/FieldHelpers.h"

#include <map>

namespace {

const std::map<std::string_view, CalculationProcedure> kCalculations = {
    {"PIT36a", RecalculatePIT36},
    {"PIT36La", RecalculatePIT36L},
    {"PIT37a", RecalculatePIT37},
};

} // namespace

CalculationProcedure CalculationFor(std::string_view windowName) {
    const auto it = kCalculations.find(SplitAt(windowName, '_', '1'));
    return it == kCalculations.end() ? nullptr : it->second;
}

bool RecomputeForm(const std::string& windowName) {
    const CalculationProcedure calculate = CalculationFor(windowName);
    if (calculate)
        calculate(windowName);
    return calculate != nullptr;
}
