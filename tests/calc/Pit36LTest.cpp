#include "CalcCaseFixture.h"
#include "calc/unitPrzelicz_PIT36L.h"

namespace {

struct Pit36LCase {
    const char* name;
    Fields entered;
    std::string attachments; // further sections of the set, as they stand in the file
    Fields expected;
    Messages messages;
};

const Fields kFiling = {{"P6A", "[X]"}};

const std::string kPitB = "[PITBa]\r\nP1=1234567890\r\nP10=100\r\nP16=200\r\nP25=300\r\nP36=400\r\n"
                          "P47=500\r\nP11=10\r\nP17=20\r\nP27=30\r\nP38=40\r\nP49=50\r\n";
const std::string kOtherPitBs = "[PITBa_1]\r\nP1=9999999999\r\nP10=7777\r\nP11=1\r\n"
                                "[pitba_2]\r\nP1=1234567890\r\nP10=1,5\r\nP49=0,5\r\n"
                                "[PITBa2]\r\nP1=1234567890\r\nP10=5000\r\n";
const std::string kPitZ = "[PITZa]\r\nP32=1000\r\nP33=200\r\nP34=800\r\nP35=0\r\n";

const Pit36LCase kCases[] = {
    {"empty form without a purpose",
     {},
     "",
     {{"P58", "0,00"},  {"P64", "0,00"},  {"P71", "0,00"}, {"P74", "0,00"}, {"P98", "0,00"},
      {"P100", "0,00"}, {"P101", "0,00"}, {"P22", "0,00"}, {"P25", "0,00"}, {"P29", "0,00"},
      {"P33", "0,00"},  {"P34", "0,00"},  {"P35", "0,00"}, {"P36", "0,00"}, {"P39", "0,00"},
      {"P41", "0,00"},  {"P43", "0,00"},  {"P44", "0,00"}, {"P45", "0,00"}, {"P46", "0,00"},
      {"P50", "0,00"},  {"P51", "0,00"}},
     {{0, ""}}},
    {"own businesses through part M and part D to the amount to pay",
     with(kFiling, {{"P56", "1000"},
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
     "",
     {{"P58", "-500,00"},  {"P64", "2000,00"}, {"P98", "4000,00"}, {"P99", "2500,00"},
      {"P100", "1500,00"}, {"P101", "0,00"},   {"P22", "4000,00"}, {"P23", "2500,00"},
      {"P24", "1500,00"},  {"P25", "0,00"},    {"P29", "1000,00"}, {"P34", "1100,00"},
      {"P35", "1100,00"},  {"P36", "209,00"},  {"P39", "209,00"},  {"P41", "200,00"},
      {"P43", "201,00"},   {"P44", "150,00"},  {"P45", "51,00"},   {"P46", "0,00"},
      {"P50", "106,00"},   {"P51", "0,00"}},
     {}},
    {"a half share: the parts rounded twice",
     with(kFiling, {{"P66", "50"}, {"P70", "1000,01"}, {"P72", "400,03"}}),
     "",
     {{"P71", "500,01"},
      {"P73", "200,02"},
      {"P74", "599,98"},
      {"P75", "299,99"},
      {"P98", "500,01"},
      {"P99", "200,02"},
      {"P100", "299,99"}},
     {}},
    {"a share with decimals: 0,1249 rounded twice is 0,13",
     with(kFiling, {{"P88", "12,49"}, {"P92", "1"}}),
     "",
     {{"P93", "0,13"}, {"P96", "1,00"}, {"P97", "0,13"}},
     {}},
    {"loss in a partnership and costs above income in part M",
     with(kFiling, {{"P77", "25"}, {"P81", "1000"}, {"P83", "3000"}}),
     "",
     {{"P82", "250,00"},
      {"P84", "750,00"},
      {"P85", "-2000,00"},
      {"P86", "-500,00"},
      {"P100", "0,00"},
      {"P101", "500,00"},
      {"P25", "500,00"},
      {"P33", "500,00"}},
     {}},
    {"shares above 100 are reported and used as entered",
     {{"P66", "100,01"},
      {"P70", "100"},
      {"P77", "150"},
      {"P81", "100"},
      {"P88", "101"},
      {"P92", "100"}},
     "",
     {{"P71", "100,01"}, {"P82", "150,00"}, {"P93", "101,00"}, {"P98", "351,01"}},
     {{5, ""}, {6, ""}, {7, ""}, {0, ""}}},
    {"a share of exactly 100 passes",
     with(kFiling, {{"P66", "100"}, {"P70", "100"}}),
     "",
     {{"P71", "100,00"}},
     {}},
    {"PIT/B amounts only from attachments with the taxpayer's number",
     with(kFiling, {{"P1", "1234567890"}, {"P56", "1000"}}),
     kPitB + kOtherPitBs,
     {{"P98", "2501,50"}, {"P99", "150,50"}, {"P100", "2351,00"}},
     {}},
    {"no PIT/B amounts without the taxpayer's number",
     kFiling,
     "[PITBa]\r\nP10=100\r\nP11=10\r\n",
     {{"P98", "0,00"}, {"P99", "0,00"}},
     {}},
    {"PIT/Z fills part D whatever part M gives; the statement must be ticked",
     with(kFiling, {{"P56", "5000"}, {"P32", "300"}}),
     kPitZ,
     {{"P98", "5000,00"},
      {"P22", "1000,00"},
      {"P23", "200,00"},
      {"P24", "800,00"},
      {"P25", "0,00"},
      {"P29", "800,00"},
      {"P33", "0,00"}},
     {{2, ""}}},
    {"ticked statement with PIT/Z",
     with(kFiling, {{"P20A", "[X]"}}),
     kPitZ,
     {{"P24", "800,00"}},
     {}},
    {"ticked statement without PIT/Z", with(kFiling, {{"P20A", "[X]"}}), "", {}, {{1, ""}}},
    {"losses and contributions above the income",
     with(kFiling, {{"P56", "1000"}, {"P27", "800"}, {"P28", "300"}}),
     "",
     {{"P29", "-100,00"}, {"P34", "-100,00"}, {"P35", "-100,00"}, {"P39", "0,00"}},
     {{3, ""}}},
    {"income to be taxed of 12 345,50: base and tax at 19 %",
     with(kFiling, {{"P56", "12345,50"}}),
     "",
     {{"P34", "12345,50"}, {"P35", "12346,00"}, {"P36", "2345,74"}},
     {}},
    {"health insurance above the tax",
     with(kFiling, {{"P56", "10000"}, {"P38", "100"}, {"P40", "2000"}}),
     "",
     {{"P36", "1900,00"}, {"P39", "1800,00"}, {"P41", "-200,00"}, {"P43", "-200,00"}},
     {{4, "1800"}}},
    {"tax due: the sum rounded twice before whole złoty",
     with(kFiling, {{"P56", "10000"}, {"P42", "0,4949"}, {"P26", "2000"}}),
     "",
     {{"P43", "1901,00"}, {"P45", "0,00"}, {"P46", "99,00"}},
     {}},
};

void PrintTo(const Pit36LCase& c, std::ostream* out) {
    *out << c.name;
}

class Pit36LTest : public CalcCaseFixture, public ::testing::WithParamInterface<Pit36LCase> {};

TEST_P(Pit36LTest, ComputesPositionsAndRegistersMessages) {
    const Pit36LCase& c = GetParam();
    openSet(Declaration::PIT36L, "PIT36La", c.entered, c.attachments);

    RecalculatePIT36L("PIT36La");

    expectFields("PIT36La", c.expected);
    expectMessages(MessageGroup::Pit36L, c.messages);
}

INSTANTIATE_TEST_SUITE_P(Cases, Pit36LTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
