/*
 * Runs the PIT2K calculation on sets that also hold the main form's section, because the chosen
 * way of taxation is read from PIT37a. The rows cover two rules: when the spouse's data is
 * emptied, and when P33 exceeds P32.
 */
#include "SetCalculationCase.h"
#include "calc/unitPrzelicz_PIT2K.h"

namespace {

const Fields kSpouse = {{"P2", "222"}, {"P15", "NOWAK"}, {"P20", "WARSZAWA"}, {"P26", "1"}};

// P33 is compared with P32 as a number: 1234,50 equals 1234,5 and passes, while 1234,51 raises
// message 0 offering 1234,5. Those rows check messages alone, so their expected fields are empty.
const SetCalculationCase kCases[] = {
    {"single parent: the spouse's data emptied",
     Declaration::PIT37,
     {{"PIT37a", {{"P6D", "[X]"}}}, {"PIT2Ka", With(kSpouse, {{"P1", "111"}, {"P14", "X"}})}},
     "PIT2Ka",
     {{"PIT2Ka", {{"P1", "111"}, {"P2", ""}, {"P14", "X"}, {"P15", ""}, {"P20", ""}, {"P26", ""}}}},
     {}},
    {"individual: the spouse's data stays",
     Declaration::PIT37,
     {{"PIT37a", {{"P6A", "[X]"}}}, {"PIT2Ka", kSpouse}},
     "PIT2Ka",
     {{"PIT2Ka", kSpouse}},
     {}},
    {"invoiced part equal to the expenses",
     Declaration::PIT37,
     {{"PIT2Ka", {{"P32", "1234,5"}, {"P33", "1234,50"}}}},
     "PIT2Ka",
     {},
     {}},
    {"invoiced part above the expenses",
     Declaration::PIT37,
     {{"PIT2Ka", {{"P32", "1234,5"}, {"P33", "1234,51"}}}},
     "PIT2Ka",
     {},
     {{0, {"1234,5"}}}},
};

class Pit2KTest : public SetCalculationCaseTest {};

TEST_P(Pit2KTest, ComputesPositionsAndRegistersMessages) {
    run(RecalculatePIT2K, MessageGroup::Pit2K);
}

INSTANTIATE_TEST_SUITE_P(Cases, Pit2KTest, ::testing::ValuesIn(kCases), CaseName);

} // namespace
