#include "simulator/JointOrSeparate.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    JointOrSeparateInput in;
    // dochod1, dochod2, dochod3, podatek1, podatek2, podatek3, odliczenia33, doZaplaty1,
    // doZaplaty2, doZaplaty3, osobno, razem
    std::vector<std::string> texts;
};

std::vector<std::string> texts(const JointOrSeparateResult& r) {
    return {r.dochod1,      r.dochod2,    r.dochod3,    r.podatek1,   r.podatek2, r.podatek3,
            r.odliczenia33, r.doZaplaty1, r.doZaplaty2, r.doZaplaty3, r.osobno,   r.razem};
}

TEST(JointOrSeparateTest, ComparesIndividualAndJointTax) {
    const Case cases[] = {
        {"all zeros",
         {},
         {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
          "0,00"}},
        {"one earner of 50000",
         {50000, 0, 0, 0, 0, 0},
         {"50000,00", "0,00", "50000,00", "10397,28", "0,00", "8439,84", "0,00", "10397,00", "0,00",
          "8440,00", "10397,00", "8440,00"}},
        {"deductions above revenue give no income",
         {50000, 0, 0, 1000, 1500, 0},
         {"50000,00", "0,00", "50000,00", "10397,28", "0,00", "8439,84", "0,00", "10397,00", "0,00",
          "8440,00", "10397,00", "8440,00"}},
        {"deductions above the tax give no tax",
         {10000, 0, 5000, 40000, 0, 100},
         {"10000,00", "40000,00", "50000,00", "1369,92", "7397,28", "8439,84", "5100,00", "0,00",
          "7297,00", "3340,00", "7297,00", "3340,00"}},
        {"the joint income adds the unrounded incomes",
         {30000.5L, 0.01L, 0, 20000.49L, 0, 0.5L},
         {"30000,00", "20000,00", "50001,00", "5169,92", "3269,92", "8440,03", "0,50", "5170,00",
          "3269,00", "8440,00", "8439,00", "8440,00"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(texts(CompareJointAndSeparate(c.in)), c.texts) << c.name;
}

} // namespace
