#include "calc/WholeGrosze.h"
#include "text/NumberText.h"

#include <gtest/gtest.h>

namespace {

TEST(WholeGroszeTest, HalfGroszeGoToTheEvenGrosz) {
    const struct {
        long double value;
        const char* grosze;
    } cases[] = {
        {0.125L, "0,12"},
        {0.135L, "0,14"},
        {-0.125L, "-0,12"},
        {0.1251L, "0,13"},
        {600.045L, "600,04"},
        {600.015L, "600,02"},
        {10000.75L * 0.06L, "600,04"},
        {0.1L + 0.2L, "0,30"},
        {1234.5L, "1234,50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatAmount(RoundToWholeGrosze(c.value)), c.grosze) << FormatGeneral(c.value);
}

} // namespace
