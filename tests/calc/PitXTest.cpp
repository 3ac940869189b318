#include "SetCalculationCase.h"
#include "calc/unitPrzelicz_PITX.h"

namespace {

const Sections kJointPit36 = {{"PIT36a", {{"P6B", "[X]"}}}};

const SetCalculationCase kCases[] = {
    {"closing stock 10000 at 12,5 per cent",
     Declaration::PIT36,
     {{"PITXa", {{"P6", "10000"}, {"P7", "12,5"}, {"P10", "1000,5"}}}},
     "PITXa",
     {{"PITXa",
       {{"P8", "1250,00"},
        {"P9", "125,00"},
        {"P10", "1001,00"},
        {"P14", "0,00"},
        {"P15", "0,00"}}}},
     {}},
    {"whole złoty rounded once",
     Declaration::PIT36,
     {{"PITXa", {{"P6", "0,9902"}, {"P7", "50"}, {"P10", "10000,4"}}}},
     "PITXa",
     {{"PITXa", {{"P8", "0,00"}, {"P9", "0,00"}, {"P10", "10000,00"}}}},
     {}},
    {"tax paid abroad equal to the tax",
     Declaration::PIT36,
     {{"PITXa", {{"P11", "100"}, {"P12", "100"}}}},
     "PITXa",
     {{"PITXa", {{"P14", "0,00"}, {"P15", "0,00"}}}},
     {}},
    {"tax left after the tax paid abroad",
     Declaration::PIT36,
     {{"PITXa", {{"P11", "1000"}, {"P12", "100"}, {"P13", "50,4"}}}},
     "PITXa",
     {{"PITXa", {{"P14", "850,00"}, {"P15", "0,00"}}}},
     {}},
    {"taxpayer's copy: tax paid abroad above the tax",
     Declaration::PIT36,
     With(kJointPit36, "PITXa", {{"P11", "100"}, {"P12", "150,5"}}),
     "PITXa",
     {{"PITXa", {{"P14", "0,00"}, {"P15", "51,00"}}}},
     {{0, {"100"}}}},
    {"spouse's copy: tax paid abroad above the tax",
     Declaration::PIT36,
     With(kJointPit36, "PITXa_M", {{"P11", "100,25"}, {"P12", "200"}}),
     "PITXa_M",
     {{"PITXa_M", {{"P14", "0,00"}, {"P15", "100,00"}}}},
     {{1, {"100,25"}}}},
};

class PitXTest : public SetCalculationCaseTest {};

TEST_P(PitXTest, ComputesPositionsAndRegistersMessages) {
    run(RecalculatePITX, MessageGroup::PitX);
}

INSTANTIATE_TEST_SUITE_P(Cases, PitXTest, ::testing::ValuesIn(kCases), CaseName);

} // namespace
