#include "SetCalculationCase.h"
#include "calc/unitPrzelicz_PITZG.h"

namespace {

// Every part of PIT/ZG filled in: C.1 rows, their stale totals, C.2 and C.3.
const Fields kAllParts = {{"P9", "100"},   {"P10", "10"},  {"P11", "1"}, {"P12", "200,5"},
                          {"P24", "0,25"}, {"P26", "2"},   {"P27", "9"}, {"P30", "50"},
                          {"P31", "5"},    {"P32", "200"}, {"P33", "38"}};

const Fields kPartCEmptied = {{"P9", ""},  {"P10", ""}, {"P11", ""}, {"P12", ""}, {"P24", ""},
                              {"P26", ""}, {"P27", ""}, {"P28", ""}, {"P29", ""}};

const SetCalculationCase kCases[] = {
    {"PIT-36: totals of part C.1; the spouse's NIP belongs",
     Declaration::PIT36,
     {{"PIT36a", {{"P1", "111"}, {"P2", "222"}}}, {"PITZGa", With(kAllParts, {{"P1", "222"}})}},
     "PITZGa",
     {{"PITZGa",
       {{"P27", "300,75"}, {"P28", "10,00"}, {"P29", "3,00"}, {"P30", "50"}, {"P32", "200"}}}},
     {}},
    {"PIT-36: a NIP of nobody in the declaration",
     Declaration::PIT36,
     {{"PIT36a", {{"P1", "111"}, {"P2", "222"}}}, {"PITZGa", {{"P1", "333"}}}},
     "PITZGa",
     {{"PITZGa", {{"P27", "0,00"}}}},
     {{1, {}}}},
    {"PIT-38: parts C.1 and C.2 emptied, C.3 stays as entered",
     Declaration::PIT38,
     {{"PIT38a", {{"P1", "111"}}}, {"PITZGa", With(kAllParts, {{"P1", "111"}})}},
     "PITZGa",
     {{"PITZGa", With(kPartCEmptied, {{"P30", ""}, {"P31", ""}, {"P32", "200"}, {"P33", "38"}})}},
     {}},
    {"PIT-38: no NIP",
     Declaration::PIT38,
     {{"PIT38a", {{"P1", "111"}}}, {"PITZGa", {{"P32", "1"}}}},
     "PITZGa",
     {},
     {{0, {}}}},
    {"PIT-36L: part C.1 emptied, C.2 stays; only the declaration's NIP belongs",
     Declaration::PIT36L,
     {{"PIT36La", {{"P1", "111"}, {"P2", "222"}}}, {"PITZGa", With(kAllParts, {{"P1", "222"}})}},
     "PITZGa",
     {{"PITZGa", With(kPartCEmptied, {{"P30", "50"}, {"P31", "5"}})}},
     {{1, {}}}},
};

class PitZGTest : public SetCalculationCaseTest {};

TEST_P(PitZGTest, ComputesPositionsAndRegistersMessages) {
    run(RecalculatePITZG, MessageGroup::PitZG);
}

INSTANTIATE_TEST_SUITE_P(Cases, PitZGTest, ::testing::ValuesIn(kCases), CaseName);

} // namespace
