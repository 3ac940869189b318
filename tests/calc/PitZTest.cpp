#include "SetCalculationCase.h"
#include "calc/unitPrzelicz_PITZ.h"

namespace {

const Fields kBusiness = {{"P6", "1000"}, {"P7", "400"},  {"P10", "300"},
                          {"P11", "500"}, {"P14", "700"}, {"P15", "200"}};

const SetCalculationCase kCases[] = {
    {"business split into income and loss; the addition below the loss",
     Declaration::PIT36,
     {{"PITZa", With(kBusiness, {{"P23", "800"}, {"P24", "1000"}, {"P28", "150"}})}},
     "PITZa",
     {{"PITZa", {{"P8", "600,00"},  {"P9", "0,00"},     {"P12", "0,00"},    {"P13", "200,00"},
                 {"P16", "500,00"}, {"P17", "0,00"},    {"P18", "1000,00"}, {"P19", "400,00"},
                 {"P20", "0,00"},   {"P21", "200,00"},  {"P22", "500,00"},  {"P25", "0,00"},
                 {"P26", "200,00"}, {"P29", "50,00"},   {"P30", "0,00"},    {"P31", "0,00"},
                 {"P32", "800,00"}, {"P33", "1000,00"}, {"P34", "0,00"},    {"P35", "50,00"}}}},
     {}},
    {"the addition above the loss is income added",
     Declaration::PIT36,
     {{"PITZa", {{"P23", "1000"}, {"P24", "1100"}, {"P28", "250,5"}}}},
     "PITZa",
     {{"PITZa",
       {{"P26", "100,00"},
        {"P29", "0,00"},
        {"P30", "150,50"},
        {"P31", "150,50"},
        {"P34", "150,50"},
        {"P35", "0,00"}}}},
     {}},
    {"PIT-36L: part B emptied, section C.1 taken from the declaration",
     Declaration::PIT36L,
     {{"PIT36La", {{"P98", "5000"}, {"P99", "1000,5"}, {"P100", "3999,5"}, {"P101", "0"}}},
      {"PITZa", With(kBusiness, {{"P23", "1"}, {"P18", "9"}})}},
     "PITZa",
     {{"PITZa",
       {{"P6", ""},
        {"P8", ""},
        {"P15", ""},
        {"P18", ""},
        {"P22", ""},
        {"P23", "5000,00"},
        {"P24", "1000,50"},
        {"P25", "3999,50"},
        {"P26", "0,00"},
        {"P29", "0,00"},
        {"P30", "0,00"},
        {"P31", "3999,50"},
        {"P32", "5000,00"}}}},
     {}},
};

class PitZTest : public SetCalculationCaseTest {};

TEST_P(PitZTest, ComputesPositions) {
    run(RecalculatePITZ);
}

INSTANTIATE_TEST_SUITE_P(Cases, PitZTest, ::testing::ValuesIn(kCases), CaseName);

} // namespace
