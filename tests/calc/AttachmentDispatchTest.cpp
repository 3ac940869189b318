#include "calc/Calculations.h"
#include "calc/unitPrzelicz_PIT2K.h"
#include "calc/unitPrzelicz_PITB.h"
#include "calc/unitPrzelicz_PITD.h"
#include "calc/unitPrzelicz_PITM.h"
#include "calc/unitPrzelicz_PITO.h"
#include "calc/unitPrzelicz_PITX.h"
#include "calc/unitPrzelicz_PITZ.h"
#include "calc/unitPrzelicz_PITZG.h"

#include <gtest/gtest.h>

namespace {

TEST(AttachmentDispatchTest, EveryInstanceRunsItsFormsCalculation) {
    const struct {
        const char* window;
        CalculationProcedure calculation;
    } cases[] = {
        {"PITBa", RecalculatePITB},     {"PITBa_2", RecalculatePITB}, {"PITZGa", RecalculatePITZG},
        {"PITZGa_1", RecalculatePITZG}, {"PITZa", RecalculatePITZ},   {"PITXa", RecalculatePITX},
        {"PITXa_M", RecalculatePITX},   {"PITMa", RecalculatePITM},   {"PITMa_M", RecalculatePITM},
        {"PITOa", RecalculatePITO},     {"PITOa_1", RecalculatePITO}, {"PITDa", RecalculatePITD},
        {"PIT2Ka", RecalculatePIT2K},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalculationFor(c.window), c.calculation) << c.window;
    EXPECT_EQ(CalculationFor("PITOb"), nullptr) << "a second page never names a section";
}

} // namespace
