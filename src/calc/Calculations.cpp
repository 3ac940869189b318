#include "calc/Calculations.h"

#include "calc/Calculation.h"
#include "calc/DataWarnings.h"
#include "calc/StaleTransferWarnings.h"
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
#include "catalogue/FormCatalogue.h"
#include "store/Store.h"

namespace {

CalculationProcedure calculationOf(Form form) {
    switch (form) {
    case Form::PIT28:
        return RecalculatePIT28;
    case Form::PIT36:
        return RecalculatePIT36;
    case Form::PIT36L:
        return RecalculatePIT36L;
    case Form::PIT37:
        return RecalculatePIT37;
    case Form::PIT38:
        return RecalculatePIT38;
    case Form::PIT40:
        return RecalculatePIT40;
    case Form::PITB:
        return RecalculatePITB;
    case Form::PITD:
        return RecalculatePITD;
    case Form::PITM:
    case Form::PITMSpouse:
        return RecalculatePITM;
    case Form::PITO:
        return RecalculatePITO;
    case Form::PITX:
    case Form::PITXSpouse:
        return RecalculatePITX;
    case Form::PITZ:
        return RecalculatePITZ;
    case Form::PIT2K:
        return RecalculatePIT2K;
    case Form::PIT28A:
        return RecalculatePIT28A;
    case Form::PIT28B:
        return RecalculatePIT28B;
    case Form::PITZG:
        return RecalculatePITZG;
    }
    return nullptr;
}

} // namespace

CalculationProcedure CalculationFor(std::string_view windowName) {
    const FormRow* form = FormOfSection(windowName);
    return form ? calculationOf(form->form) : nullptr;
}

ValidationMessages RunCalculation(CalculationProcedure calculate, const std::string& setPath,
                                  const std::string& section) {
    ValidationMessages messages;
    Calculation c({Store::instance(), setPath}, section, messages);
    calculate(c);
    return messages;
}

std::optional<ValidationMessages> RecomputeForm(const std::string& windowName) {
    const CalculationProcedure calculate = CalculationFor(windowName);
    if (!calculate)
        return std::nullopt;
    ValidationMessages messages;
    Calculation c(OpenSet(), windowName, messages);
    calculate(c);
    AddStaleTransferWarnings(windowName, messages);
    AddDataWarnings(c);
    return messages;
}
