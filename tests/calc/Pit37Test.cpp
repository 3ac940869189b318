#include "DataSetFixture.h"
#include "calc/MessageList.h"
#include "calc/unitPrzelicz_PIT37.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;
using Messages = std::vector<std::pair<int, std::string>>; // index in the group, POPRAW value

struct Pit37Case {
    const char* name;
    Fields entered;
    Fields expected;
    Messages messages;
};

const Fields kTicks = {{"P8A", "[X]"}};

Fields with(Fields base, const Fields& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

const Pit37Case kCases[] = {
    {"empty form without choices",
     {},
     {{"P35", "0,00"},
      {"P36", "0,00"},
      {"P39", "0,00"},
      {"P56", "0,00"},
      {"P58", "0,00"},
      {"P59", "0"},
      {"P89", "0,00"},
      {"P90", ""},
      {"P97", "0,00"},
      {"P98", "0"},
      {"P99", "0,00"},
      {"P101", "0,00"},
      {"P110", "0,00"},
      {"P111", "0,00"},
      {"P112", "0,00"},
      {"P113", "0,00"},
      {"P114", "0,00"},
      {"P115", "0,00"}},
     {{0, ""}, {1, ""}}},
    {"no method: spouse cleared, yet the base is halved and the tax doubled",
     with(kTicks, {{"P33", "50001,49"}, {"P60", "1000,00"}, {"P21", "NOWAK"}, {"P2", "123"}}),
     {{"P35", "50001,49"},
      {"P97", "50001,49"},
      {"P98", "25001"},
      {"P99", "8440,22"},
      {"P60", ""},
      {"P21", ""},
      {"P2", ""},
      {"P85", ""}},
     {{0, ""}}},
    {"single parent halves and doubles",
     with(kTicks, {{"P6D", "[X]"}, {"P33", "50001,49"}, {"P64", "7"}}),
     {{"P98", "25001"}, {"P99", "8440,22"}, {"P101", "8440,22"}, {"P64", ""}, {"P86", ""}},
     {}},
    {"individual: whole base, scale tax, amount to pay",
     with(kTicks,
          {{"P6A", "[X]"}, {"P33", "40000"}, {"P34", "1000"}, {"P37", "3000"}, {"P87", "4000"}}),
     {{"P35", "39000,00"},
      {"P58", "39000,00"},
      {"P59", "3000"},
      {"P89", "35000,00"},
      {"P97", "35000,00"},
      {"P98", "35000"},
      {"P99", "6119,92"},
      {"P110", "6120,00"},
      {"P112", "6120,00"},
      {"P113", "3000,00"},
      {"P114", "3120,00"},
      {"P115", "0,00"}},
     {}},
    {"joint: spouse copies the address, rows and totals of both",
     with(kTicks, {{"P6B", "[X]"},
                   {"P9", "KOWALSKA"},
                   {"P10", "ANNA"},
                   {"P12", "MAZOWIECKIE"},
                   {"P24", "ŁÓDZKIE"},
                   {"P18", "WARSZAWA"},
                   {"P33", "30000"},
                   {"P37", "2000"},
                   {"P60", "20001,49"},
                   {"P64", "1500"},
                   {"P65", "100"},
                   {"P67", "10"}}),
     {{"P21", "KOWALSKA"},
      {"P22", "(brak)"},
      {"P24", "ŁÓDZKIE"},
      {"P30", "WARSZAWA"},
      {"P62", "20001,49"},
      {"P66", "100,00"},
      {"P83", "20101,49"},
      {"P85", "20101,49"},
      {"P86", "1510"},
      {"P90", "20101,49"},
      {"P97", "50101,49"},
      {"P98", "25051"},
      {"P99", "8459,22"},
      {"P110", "8459,00"},
      {"P113", "3510,00"},
      {"P114", "4949,00"}},
     {}},
    {"income below costs gives a loss; deduction above income",
     with(kTicks, {{"P6A", "[X]"}, {"P33", "1000"}, {"P34", "1500"}, {"P87", "10"}}),
     {{"P35", "0,00"}, {"P36", "500,00"}, {"P57", "1500,00"}, {"P89", "-10,00"}},
     {{2, "0"}, {4, "-10"}, {6, "-10"}}},
    {"limits of deductions from income with their allowed amounts",
     with(kTicks, {{"P6A", "[X]"}, {"P33", "1234,5"}, {"P91", "1300"}, {"P93", "50"}}),
     {{"P89", "1234,50"}, {"P95", "-115,50"}, {"P96", "115,50"}, {"P97", "0,00"}},
     {{4, "1234,5"}, {6, "-65,5"}}},
    {"joint limits of the spouse",
     with(kTicks, {{"P6C", "[X]"}, {"P60", "100"}, {"P88", "150"}, {"P92", "10"}}),
     {{"P85", "100,00"}, {"P90", "-50,00"}},
     {{3, "100"}, {5, "-50"}, {6, "-60"}}},
    {"housing expenses: what fits now and what is carried",
     with(kTicks,
          {{"P6A", "[X]"}, {"P33", "1000"}, {"P91", "200"}, {"P93", "300"}, {"P94", "700"}}),
     {{"P95", "500,00"}, {"P96", "200,00"}, {"P97", "0,00"}},
     {}},
    {"individual: health and PIT/O deductions above the tax",
     with(kTicks,
          {{"P6A", "[X]"}, {"P100", "1000"}, {"P102", "1200"}, {"P103", "99"}, {"P104", "100"}}),
     {{"P101", "1000,00"},
      {"P103", ""},
      {"P106", "-300,00"},
      {"P108", "-300,00"},
      {"P109", "300,00"},
      {"P110", "0,00"},
      {"P112", "0,00"}},
     {{7, "1000"}, {9, "-200"}}},
    {"joint: health and PIT/O deductions above the tax",
     with(kTicks, {{"P6B", "[X]"},
                   {"P100", "1000"},
                   {"P102", "600"},
                   {"P103", "500"},
                   {"P104", "1"},
                   {"P105", "1"}}),
     {{"P106", "-102,00"}},
     {{8, ""}, {10, ""}}},
    {"housing reliefs from the tax",
     with(kTicks, {{"P6A", "[X]"}, {"P100", "1000,40"}, {"P107", "1500"}}),
     {{"P106", "1000,40"}, {"P108", "1000,40"}, {"P109", "499,60"}, {"P110", "0,00"}},
     {}},
    {"1 % claim inside the limit is cut to full 10 groszy",
     with(kTicks, {{"P6A", "[X]"}, {"P100", "1234"}, {"P111", "12,39"}}),
     {{"P110", "1234,00"}, {"P111", "12,30"}, {"P112", "1221,70"}},
     {}},
    {"1 % claim above the limit",
     with(kTicks, {{"P6A", "[X]"}, {"P100", "1234"}, {"P111", "12,45"}}),
     {{"P111", "12,40"}, {"P112", "1221,60"}},
     {{11, "12,3"}}},
    {"tax due rounds to whole złoty",
     with(kTicks, {{"P6A", "[X]"}, {"P100", "1000,49"}, {"P37", "1000,50"}}),
     {{"P59", "1001"},
      {"P110", "1000,00"},
      {"P113", "1001,00"},
      {"P114", "0,00"},
      {"P115", "1,00"}},
     {}},
    {"no tax: no message while nothing is claimed",
     with(kTicks, {{"P6A", "[X]"}, {"P102", "10"}}),
     {{"P110", "0,00"}, {"P111", "0,00"}, {"P112", "0,00"}},
     {{7, "0"}, {9, "-10"}}},
    {"no tax: a claim may take nothing",
     with(kTicks, {{"P6A", "[X]"}, {"P102", "10"}, {"P111", "5"}}),
     {{"P111", "5,00"}, {"P112", "0,00"}},
     {{7, "0"}, {9, "-10"}, {11, "0"}}},
    {"text in an amount counts as 0",
     with(kTicks, {{"P6A", "[X]"}, {"P33", "dużo"}, {"P38", "12.5"}}),
     {{"P35", "0,00"}, {"P39", "0,00"}, {"P56", "0,00"}},
     {}},
};

void PrintTo(const Pit37Case& c, std::ostream* out) {
    *out << c.name;
}

class Pit37Test : public DataSetFixture, public ::testing::WithParamInterface<Pit37Case> {};

TEST_P(Pit37Test, ComputesPositionsAndRegistersMessages) {
    const Pit37Case& c = GetParam();
    std::string set = "[MAIN]\r\nPIT=PIT37\r\nVER=06\r\n[PIT37a]\r\n";
    for (const auto& [key, value] : c.entered)
        set += key + "=" + value + "\r\n";
    writeSet(*Windows1250::fromUtf8(set));
    SetDeclarationKind(Declaration::PIT37);

    RecalculatePIT37("PIT37a");

    for (const auto& [key, value] : c.expected)
        EXPECT_EQ(ReadField(key, "(brak)", "PIT37a"), value) << key;
    std::vector<std::string> expectedLines;
    for (const auto& [index, value] : c.messages) {
        std::string text = MessageText(MessageGroup::Pit37, index);
        if (const auto at = text.find("%s"); at != std::string::npos)
            text.replace(at, 2, value);
        expectedLines.push_back(text);
    }
    const auto& lines = MessageList().lines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), expectedLines);
    EXPECT_EQ(MessageList().count(), static_cast<int>(c.messages.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, Pit37Test, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
