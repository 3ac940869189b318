#include "SetCalculationCase.h"
#include "calc/unitPrzelicz_PITM.h"

namespace {

const Fields kRows = {{"P6", "12,5"}, {"P8", "3"},    {"P9", "1000"}, {"P10", "300"},
                      {"P13", "70"},  {"P14", "100"}, {"P15", "250"}, {"P18", "5"},
                      {"P19", "50"},  {"P20", "0"},   {"P23", "1"}};

const SetCalculationCase kCases[] = {
    {"both parents take half, rounded twice",
     Declaration::PIT36,
     {{"PITMa", {{"P6", "1000,01"}, {"P8", "10,01"}, {"P28A", "[X]"}}}},
     "PITMa",
     {{"PITMa",
       {{"P7", "1000,01"},
        {"P24", "1000,01"},
        {"P26", "1000,01"},
        {"P27", "10,01"},
        {"P29", "500,01"},
        {"P30", "5,01"}}}},
     {}},
    {"rows and totals; one parent takes it all",
     Declaration::PIT36,
     {{"PITMa", With(kRows, {{"P28B", "[X]"}})}},
     "PITMa",
     {{"PITMa",
       {{"P7", "12,5"},
        {"P11", "700,00"},
        {"P12", "0,00"},
        {"P16", "0,00"},
        {"P17", "150,00"},
        {"P21", "50,00"},
        {"P22", "0,00"},
        {"P24", "1162,50"},
        {"P25", "550,00"},
        {"P26", "762,50"},
        {"P27", "79,00"},
        {"P29", "762,50"},
        {"P30", "79,00"}}}},
     {}},
    {"both boxes marked: one parent wins",
     Declaration::PIT36,
     {{"PITMa", {{"P6", "100"}, {"P28A", "[X]"}, {"P28B", "[X]"}}}},
     "PITMa",
     {{"PITMa", {{"P29", "100,00"}}}},
     {}},
    {"taxpayer's copy without a choice",
     Declaration::PIT36,
     {{"PITMa", {{"P6", "100"}, {"P28A", "[x]"}}}},
     "PITMa",
     {{"PITMa", {{"P29", "100,00"}}}},
     {{0, {}}}},
    {"spouse's copy without a choice",
     Declaration::PIT36,
     {{"PIT36a", {{"P6C", "[X]"}}}, {"PITMa_M", {{"P6", "100"}}}},
     "PITMa_M",
     {{"PITMa_M", {{"P7", "100"}, {"P29", "100,00"}}}},
     {{1, {}}}},
};

class PitMTest : public SetCalculationCaseTest {};

TEST_P(PitMTest, ComputesPositionsAndRegistersMessages) {
    run(RecalculatePITM, MessageGroup::PitM);
}

INSTANTIATE_TEST_SUITE_P(Cases, PitMTest, ::testing::ValuesIn(kCases), CaseName);

} // namespace
