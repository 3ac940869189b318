#include "calc/PublicBenefit.h"
#include "text/NumberText.h"

#include <gtest/gtest.h>

namespace {

TEST(PublicBenefitTest, ClaimAndLimitGoDownToFullTenGroszy) {
    struct Case {
        long double tax;
        long double claimed;
        const char* claim;
        const char* limit;
        bool exceeded;
    } cases[] = {
        {1234, 12.39L, "12,30", "12,30", false}, {1234, 12.40L, "12,40", "12,30", true},
        {1234, 12.45L, "12,40", "12,30", true},  {70, 0.70L, "0,70", "0,70", false},
        {79, 0.7L, "0,70", "0,70", false},       {0, 0.05L, "0,00", "0,00", false},
        {0, 0.10L, "0,10", "0,00", true},        {1000, 0, "0,00", "10,00", false},
        {-300, 0, "0,00", "0,00", false},        {-300, 5, "5,00", "0,00", true},
    };
    for (const auto& c : cases) {
        const PublicBenefit r = ApplyPublicBenefitRule(c.tax, c.claimed);
        EXPECT_EQ(FormatAmount(r.claim), c.claim);
        EXPECT_EQ(FormatAmount(r.limit), c.limit);
        EXPECT_EQ(r.exceeded, c.exceeded) << static_cast<double>(c.claimed);
    }
}

} // namespace
