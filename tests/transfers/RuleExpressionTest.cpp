#include "transfers/RuleExpression.h"
#include "DataSetFixture.h"
#include "text/NumberText.h"

namespace {

class RuleExpressionTest : public DataSetFixture {};

TEST_F(RuleExpressionTest, LeftToRightWithEveryStepRoundedAndEachComparison) {
    writeSet("[PIT28a]\r\nP71=33,33\r\nP50=17\r\nP36=5,66\r\nP1=10\r\nP2=abc\r\n");
    struct Case {
        const char* expression;
        bool holds;
        const char* shown;
    } cases[] = {
        {"[P71*P50/100>P36]", true, "5,67"},   // 566,61 / 100 = 5,6661 -> 5,67
        {"[P71*P50/100>=5,67]", true, "5,67"}, // a comma joins 5 and 67 into 0
        {"[2+3*4>19]", true, "20,00"},         // no precedence: (2 + 3) * 4
        {"[10/3*3=10]", false, "9,99"},        // 3,33 * 3
        {"[10/3*3=9]", false, "9,99"},
        {"[P1<P71]", true, "33,33"}, // < and <= show the right operand
        {"[P1<=10]", true, "10,00"},
        {"[P1>10]", false, "10,00"},
        {"[P1>=10]", true, "10,00"},
        {"[P1=10]", true, "10,00"},
        {"[P2+P99=0]", true, "0,00"}, // text and missing fields read as 0
        {"[P1/0=0]", true, "0,00"},   // division by zero gives 0, never infinity
        {"[P1-2=0]", true, "0,00"},   // an unknown operator gives 0
        {"[P1 P71]", false, "0,00"},  // no comparison: nothing to show
    };
    for (const auto& c : cases) {
        const auto r = EvaluateRuleExpression(c.expression, "PIT28a");
        EXPECT_EQ(r.holds, c.holds) << c.expression;
        EXPECT_EQ(FormatAmount(r.shown), c.shown) << c.expression;
    }
}

} // namespace
