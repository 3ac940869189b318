#include "CalculationCase.h"
#include "calc/unitPrzelicz_PIT38.h"

namespace {

const Fields kFiling = {{"P6A", "[X]"}};

const CalculationCase kCases[] = {
    {"empty form without the purpose",
     {},
     {{"P23", "0,00"},
      {"P24", "0,00"},
      {"P25", "0,00"},
      {"P26", "0,00"},
      {"P28", "0,00"},
      {"P30", "0,00"},
      {"P33", "0,00"},
      {"P34", "0,00"},
      {"P37", "0,00"},
      {"P38", "0,00"}},
     {{0, ""}}},
    {"costs above income give a loss",
     with(kFiling, {{"P19", "1000"}, {"P20", "1500"}}),
     {{"P23", "1000,00"}, {"P24", "1500,00"}, {"P25", "0,00"}, {"P26", "500,00"}, {"P28", "0,00"}},
     {}},
    {"profit from both rows; tax by the entered rate; amount to pay",
     {{"P6B", "[X]"},
      {"P19", "8000,25"},
      {"P20", "1000"},
      {"P21", "3000,25"},
      {"P22", "1000,00"},
      {"P29", "19"},
      {"P35", "10,50"}},
     {{"P23", "11000,50"},
      {"P24", "2000,00"},
      {"P25", "9000,50"},
      {"P26", "0,00"},
      {"P28", "9001,00"},
      {"P30", "1710,19"},
      {"P33", "1710,00"},
      {"P34", "0,00"},
      {"P37", "1720,50"},
      {"P38", "0,00"}},
     {}},
    {"base rounded once to whole złoty; tax paid abroad above the tax",
     with(kFiling, {{"P19", "10000,40"}, {"P29", "19"}, {"P31", "2000"}}),
     {{"P28", "10000,00"},
      {"P30", "1900,00"},
      {"P33", "0,00"},
      {"P34", "100,00"},
      {"P37", "0,00"},
      {"P38", "100,00"}},
     {}},
    {"tax at an odd rate rounded twice",
     with(kFiling, {{"P19", "1009"}, {"P29", "19,05"}}),
     {{"P28", "1009,00"}, {"P30", "192,22"}, {"P33", "192,00"}, {"P37", "192,00"}},
     {}},
    {"tax due rounded once from a half; tax paid abroad in both positions; PIT/X differences",
     with(kFiling, {{"P19", "1000"},
                    {"P29", "19"},
                    {"P31", "100"},
                    {"P32", "50,50"},
                    {"P35", "20"},
                    {"P36", "100"}}),
     {{"P30", "190,00"}, {"P33", "40,00"}, {"P34", "0,00"}, {"P37", "0,00"}, {"P38", "40,00"}},
     {}},
    {"losses of past years above the profit",
     with(kFiling, {{"P19", "1000"}, {"P20", "100,50"}, {"P27", "1500"}}),
     {{"P25", "899,50"}, {"P28", "0,00"}},
     {{1, "899,5"}}},
    {"losses equal to the profit raise nothing",
     with(kFiling, {{"P19", "1000,30"}, {"P20", "0,20"}, {"P27", "1000,10"}, {"P29", "19"}}),
     {{"P25", "1000,10"}, {"P28", "0,00"}, {"P30", "0,00"}},
     {}},
};

class Pit38Test : public CalculationCaseTest {};

TEST_P(Pit38Test, ComputesPositionsAndRegistersMessages) {
    runAndCheck({"PIT38", "PIT38a", RecalculatePIT38, MessageGroup::Pit38});
}

INSTANTIATE_TEST_SUITE_P(Cases, Pit38Test, ::testing::ValuesIn(kCases), CaseName);

} // namespace
