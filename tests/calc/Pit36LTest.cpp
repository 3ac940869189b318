/*
 * Runs the PIT36L calculation on table rows, each a main section with optional PIT/B and PIT/Z
 * attachments, and compares the positions of PIT36La and the messages in order. The rows follow
 * the form: income of own businesses and partnerships is summed in part M, moves to part D unless
 * PIT/Z supplies it, and goes on through deductions, base and tax to the amount to pay or the
 * overpayment. Amounts are given in the text form in which the set stores them.
 */
#include "SetCalculationCase.h"
#include "calc/unitPrzelicz_PIT36L.h"

namespace {

// Builds a row for which all but the attachments is fixed: the kind is PIT36L, and both the run
// and the comparison use PIT36La. Attachments are only input, so a change to them would not be
// noticed here.
SetCalculationCase pit36L(const char* name, const Fields& entered, const Sections& attachments,
                          const Fields& expected, std::vector<ExpectedMessage> messages) {
    // The main section comes first and the attachments follow in the order given.
    Sections sections = {{"PIT36La", entered}};
    sections.insert(sections.end(), attachments.begin(), attachments.end());
    return {name,      Declaration::PIT36L,     sections,
            "PIT36La", {{"PIT36La", expected}}, std::move(messages)};
}

// Keeps message 0 out of rows that are about something else. A row that starts from an empty list
// instead, like the one with shares above 100, has to expect that message, and it comes after the
// share messages.
const Fields kFiling = {{"P6A", "[X]"}};

// Two attachments with the taxpayer's number (one spelt in lower case), one of somebody else
// and a section that only looks like a PIT/B.
const Sections kPitBs = {{"PITBa",
                          {{"P1", "1234567890"},
                           {"P10", "100"},
                           {"P16", "200"},
                           {"P25", "300"},
                           {"P36", "400"},
                           {"P47", "500"},
                           {"P11", "10"},
                           {"P17", "20"},
                           {"P27", "30"},
                           {"P38", "40"},
                           {"P49", "50"}}},
                         {"PITBa_1", {{"P1", "9999999999"}, {"P10", "7777"}, {"P11", "1"}}},
                         {"pitba_2", {{"P1", "1234567890"}, {"P10", "1,5"}, {"P49", "0,5"}}},
                         {"PITBa2", {{"P1", "1234567890"}, {"P10", "5000"}}}};
// Figures that differ from what part M would give: with P56 at 5000 the total P98 is 5000,00, yet
// P22 to P25 take 1000, 200, 800 and 0 from here. The attachment and the tick in P20A must go
// together: message 2 reports the attachment without the tick, message 1 the tick without the
// attachment.
const Sections kPitZ = {{"PITZa", {{"P32", "1000"}, {"P33", "200"}, {"P34", "800"}, {"P35", "0"}}}};

// Shares are rounded to three decimals and then to two: 12,49 % of 1 is 0,1249, then 0,125, then
// 0,13, where a single rounding would give 0,12. Tax due works alike: 1900 + 0,4949 becomes
// 1900,495, then 1900,50, then 1901, not 1900. In the PIT/B row P98 is 1000 of own income + 1500
// from PITBa + 1,5 from pitba_2 = 2501,50, and P99 is 150 + 0,5 = 150,50; the attachment with
// another number and the section PITBa2 add nothing.
const SetCalculationCase kCases[] = {
    pit36L("empty form without a purpose", {}, {},
           {{"P58", "0,00"},  {"P64", "0,00"},  {"P71", "0,00"}, {"P74", "0,00"}, {"P98", "0,00"},
            {"P100", "0,00"}, {"P101", "0,00"}, {"P22", "0,00"}, {"P25", "0,00"}, {"P29", "0,00"},
            {"P33", "0,00"},  {"P34", "0,00"},  {"P35", "0,00"}, {"P36", "0,00"}, {"P39", "0,00"},
            {"P41", "0,00"},  {"P43", "0,00"},  {"P44", "0,00"}, {"P45", "0,00"}, {"P46", "0,00"},
            {"P50", "0,00"},  {"P51", "0,00"}},
           {{0, {}}}),
    pit36L("own businesses through part M and part D to the amount to pay",
           With(kFiling, {{"P56", "1000"},
                          {"P57", "1500"},
                          {"P62", "3000"},
                          {"P63", "1000"},
                          {"P27", "200"},
                          {"P28", "300"},
                          {"P31", "100"},
                          {"P40", "9"},
                          {"P42", "0,5"},
                          {"P26", "150"},
                          {"P47", "100"},
                          {"P48", "10"},
                          {"P49", "5"}}),
           {}, {{"P58", "-500,00"},  {"P64", "2000,00"}, {"P98", "4000,00"}, {"P99", "2500,00"},
                {"P100", "1500,00"}, {"P101", "0,00"},   {"P22", "4000,00"}, {"P23", "2500,00"},
                {"P24", "1500,00"},  {"P25", "0,00"},    {"P29", "1000,00"}, {"P34", "1100,00"},
                {"P35", "1100,00"},  {"P36", "209,00"},  {"P39", "209,00"},  {"P41", "200,00"},
                {"P43", "201,00"},   {"P44", "150,00"},  {"P45", "51,00"},   {"P46", "0,00"},
                {"P50", "106,00"},   {"P51", "0,00"}},
           {}),
    pit36L("a half share: the parts rounded twice",
           With(kFiling, {{"P66", "50"}, {"P70", "1000,01"}, {"P72", "400,03"}}), {},
           {{"P71", "500,01"},
            {"P73", "200,02"},
            {"P74", "599,98"},
            {"P75", "299,99"},
            {"P98", "500,01"},
            {"P99", "200,02"},
            {"P100", "299,99"}},
           {}),
    pit36L("a share with decimals: 0,1249 rounded twice is 0,13",
           With(kFiling, {{"P88", "12,49"}, {"P92", "1"}}), {},
           {{"P93", "0,13"}, {"P96", "1,00"}, {"P97", "0,13"}}, {}),
    pit36L("loss in a partnership and costs above income in part M",
           With(kFiling, {{"P77", "25"}, {"P81", "1000"}, {"P83", "3000"}}), {},
           {{"P82", "250,00"},
            {"P84", "750,00"},
            {"P85", "-2000,00"},
            {"P86", "-500,00"},
            {"P100", "0,00"},
            {"P101", "500,00"},
            {"P25", "500,00"},
            {"P33", "500,00"}},
           {}),
    pit36L("shares above 100 are reported and used as entered",
           {{"P66", "100,01"},
            {"P70", "100"},
            {"P77", "150"},
            {"P81", "100"},
            {"P88", "101"},
            {"P92", "100"}},
           {}, {{"P71", "100,01"}, {"P82", "150,00"}, {"P93", "101,00"}, {"P98", "351,01"}},
           {{5, {}}, {6, {}}, {7, {}}, {0, {}}}),
    pit36L("a share of exactly 100 passes", With(kFiling, {{"P66", "100"}, {"P70", "100"}}), {},
           {{"P71", "100,00"}}, {}),
    pit36L("PIT/B amounts only from attachments with the taxpayer's number",
           With(kFiling, {{"P1", "1234567890"}, {"P56", "1000"}}), kPitBs,
           {{"P98", "2501,50"}, {"P99", "150,50"}, {"P100", "2351,00"}}, {}),
    pit36L("no PIT/B amounts without the taxpayer's number", kFiling,
           {{"PITBa", {{"P10", "100"}, {"P11", "10"}}}}, {{"P98", "0,00"}, {"P99", "0,00"}}, {}),
    pit36L("PIT/Z fills part D whatever part M gives; the statement must be ticked",
           With(kFiling, {{"P56", "5000"}, {"P32", "300"}}), kPitZ,
           {{"P98", "5000,00"},
            {"P22", "1000,00"},
            {"P23", "200,00"},
            {"P24", "800,00"},
            {"P25", "0,00"},
            {"P29", "800,00"},
            {"P33", "0,00"}},
           {{2, {}}}),
    pit36L("ticked statement with PIT/Z", With(kFiling, {{"P20A", "[X]"}}), kPitZ,
           {{"P24", "800,00"}}, {}),
    pit36L("ticked statement without PIT/Z", With(kFiling, {{"P20A", "[X]"}}), {}, {}, {{1, {}}}),
    pit36L("losses and contributions above the income",
           With(kFiling, {{"P56", "1000"}, {"P27", "800"}, {"P28", "300"}}), {},
           {{"P29", "-100,00"}, {"P34", "-100,00"}, {"P35", "-100,00"}, {"P39", "0,00"}},
           {{3, {}}}),
    pit36L("income to be taxed of 12 345,50: base and tax at 19 %",
           With(kFiling, {{"P56", "12345,50"}}), {},
           {{"P34", "12345,50"}, {"P35", "12346,00"}, {"P36", "2345,74"}}, {}),
    pit36L("health insurance above the tax",
           With(kFiling, {{"P56", "10000"}, {"P38", "100"}, {"P40", "2000"}}), {},
           {{"P36", "1900,00"}, {"P39", "1800,00"}, {"P41", "-200,00"}, {"P43", "-200,00"}},
           {{4, {"1800"}}}),
    pit36L("tax due: the sum rounded twice before whole złoty",
           With(kFiling, {{"P56", "10000"}, {"P42", "0,4949"}, {"P26", "2000"}}), {},
           {{"P43", "1901,00"}, {"P45", "0,00"}, {"P46", "99,00"}}, {}),
};

// A class of its own gives these rows a separate suite name and keeps them apart from the other
// forms that use the same base.
class Pit36LTest : public SetCalculationCaseTest {};

// The message group must belong to the procedure, since the rows give bare indexes: 4 in the
// health insurance row means PIT36L's message 4, with 1900 - 100 = 1800 as the amount offered.
TEST_P(Pit36LTest, ComputesPositionsAndRegistersMessages) {
    run(RecalculatePIT36L, MessageGroup::Pit36L);
}

INSTANTIATE_TEST_SUITE_P(Cases, Pit36LTest, ::testing::ValuesIn(kCases), CaseName);

} // namespace
