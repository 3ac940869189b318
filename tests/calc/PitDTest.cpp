#include "SetCalculationCase.h"
#include "calc/unitPrzelicz_PITD.h"

namespace {

const Sections kIndividual = {{"PIT37a", {{"P6A", "[X]"}}}};

const SetCalculationCase kCases[] = {
    {"part for PIT-28 above the interest, and its split",
     Declaration::PIT37,
     With(kIndividual, "PITDa", {{"P28", "1000"}, {"P29", "1200"}}),
     "PITDa",
     {{"PITDa", {{"P30", "-200,00"}}}},
     {{0, {"1000,00"}}, {1, {}}}},
    {"part for PIT-28 above the interest, split adding up",
     Declaration::PIT37,
     With(kIndividual, "PITDa", {{"P28", "1000"}, {"P29", "1200"}, {"P31", "700"}, {"P32", "500"}}),
     "PITDa",
     {{"PITDa", {{"P30", "-200,00"}}}},
     {{0, {"1000,00"}}}},
    {"housing expenses: part above the total, the rest not below 0",
     Declaration::PIT37,
     With(kIndividual, "PITDa", {{"P36", "100"}, {"P37", "0"}, {"P39", "150"}, {"P41", "150"}}),
     "PITDa",
     {{"PITDa", {{"P38", "100,00"}, {"P40", "0,00"}}}},
     {{3, {"100,00"}}}},
    {"splits compared in whole grosze with ties to even",
     Declaration::PIT37,
     With(kIndividual, "PITDa",
          {{"P29", "0,125"}, {"P31", "0,12"}, {"P45", "1"}, {"P48", "0,135"}, {"P50", "0,13"}}),
     "PITDa",
     {{"PITDa", {{"P30", "-0,13"}, {"P47", "1,00"}, {"P49", "0,87"}}}},
     {{0, {"0,00"}}, {7, {}}}},
    {"savings relief at the limit of 11340",
     Declaration::PIT37,
     With(kIndividual, "PITDa",
          {{"P45", "11340"}, {"P46", "10"}, {"P48", "11350"}, {"P50", "11350"}}),
     "PITDa",
     {{"PITDa", {{"P47", "11350,00"}, {"P49", "0,00"}}}},
     {}},
    {"savings relief above the limit of 11340; part above the total",
     Declaration::PIT37,
     With(kIndividual, "PITDa", {{"P45", "11340,01"}, {"P48", "11340,02"}, {"P50", "11340,02"}}),
     "PITDa",
     {{"PITDa", {{"P47", "11340,01"}, {"P49", "-0,01"}}}},
     {{9, {"11340"}}, {6, {"11340,01"}}}},
    {"individual with the spouse's NIP: the splits for PIT-36 and PIT-37 too",
     Declaration::PIT37,
     With(kIndividual, "PITDa",
          {{"P2", "222"},
           {"P28", "100"},
           {"P33", "50"},
           {"P34", "40"},
           {"P36", "200"},
           {"P43", "200"},
           {"P45", "10"}}),
     "PITDa",
     {{"PITDa", {{"P30", "100,00"}, {"P40", "200,00"}, {"P49", "10,00"}}}},
     {{2, {}}, {8, {}}}},
    {"joint: no splits for PIT-36 and PIT-37",
     Declaration::PIT37,
     {{"PIT37a", {{"P6B", "[X]"}}}, {"PITDa", {{"P2", "222"}, {"P28", "100"}, {"P45", "10"}}}},
     "PITDa",
     {},
     {}},
    {"single parent: the spouse's data emptied before the checks",
     Declaration::PIT37,
     {{"PIT37a", {{"P6D", "[X]"}}},
      {"PITDa",
       {{"P2", "222"},
        {"P4", "KOWALSKI"},
        {"P16", "NOWAK"},
        {"P27", "X"},
        {"P29", "100"},
        {"P31", "60"},
        {"P32", "40"},
        {"P42", "1"},
        {"P53", "1"}}}},
     "PITDa",
     {{"PITDa",
       {{"P2", ""},
        {"P4", "KOWALSKI"},
        {"P16", ""},
        {"P27", ""},
        {"P32", ""},
        {"P42", ""},
        {"P53", ""}}}},
     {{0, {"0,00"}}, {1, {}}}},
};

class PitDTest : public SetCalculationCaseTest {};

TEST_P(PitDTest, ComputesPositionsAndRegistersMessages) {
    run(RecalculatePITD, MessageGroup::PitD);
}

INSTANTIATE_TEST_SUITE_P(Cases, PitDTest, ::testing::ValuesIn(kCases), CaseName);

} // namespace
