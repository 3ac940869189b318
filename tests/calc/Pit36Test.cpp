/*
 * Checks the PIT36 calculation in two ways. The table rows each start from a fresh set and are run
 * once, covering individual and joint taxation, the tax scale, the limits on deductions and the
 * final settlement. The last test keeps one set through four runs, because one limit depends on a
 * value left by the run before. Messages are compared in the order registered, which is not the
 * order of their indexes.
 */
#include "CalculationCase.h"
#include "calc/unitPrzelicz_PIT36.h"

namespace {

// Used both to fill the fields and to expect them empty, so one list serves the two sides of the
// clearing row. A field missing here would go unnoticed there. It holds computed columns of the
// spouse, such as P84 and P136, as well as entered ones.
const std::vector<std::string> kSpouseFields = {
    "P2",   "P21",  "P22",  "P23",  "P24",  "P25",  "P26",  "P27",  "P28",  "P29",  "P30",  "P31",
    "P32",  "P38",  "P82",  "P83",  "P86",  "P87",  "P88",  "P89",  "P90",  "P91",  "P94",  "P95",
    "P96",  "P97",  "P100", "P101", "P102", "P105", "P106", "P107", "P110", "P111", "P112", "P115",
    "P116", "P117", "P120", "P126", "P128", "P130", "P132", "P134", "P138", "P141", "P146", "P148",
    "P150", "P152", "P154", "P156", "P158", "P161", "P166", "P169", "P171", "P177", "P186", "P188",
    "P192", "P84",  "P85",  "P92",  "P93",  "P98",  "P99",  "P103", "P104", "P108", "P109", "P113",
    "P114", "P118", "P119", "P136", "P121", "P122", "P123", "P124"};
// Kept apart because clearing writes an unticked box instead of an empty text. Only these A boxes
// are cleared: the row that uses them also ticks P33B and expects it to stay.
const std::vector<std::string> kSpouseStatements = {"P33A", "P34A", "P35A", "P36A"};

// Gives all the listed fields one value: 1 on entry, so that clearing is visible, and an empty
// text afterwards.
Fields allSpouseFields(const std::string& value) {
    Fields fields;
    for (const auto& field : kSpouseFields)
        fields.emplace_back(field, value);
    return fields;
}

// The same for the tick boxes, with [X] on entry and a box holding two spaces as the cleared form.
Fields spouseStatements(const std::string& value) {
    Fields fields;
    for (const auto& field : kSpouseStatements)
        fields.emplace_back(field, value);
    return fields;
}

// Prevents message 1. Used alone it leaves the way of taxation open, which raises message 0 and
// still clears the spouse's fields.
const Fields kFiling = {{"P8A", "[X]"}};
// The spouse's entries do not count here and are emptied, so a P171 of 5 entered in the row on
// deductions disappears before the limit is worked out: 1000 - 300 = 700 is offered for P170.
const Fields kIndividual = with(kFiling, {{"P6A", "[X]"}});
// Both columns count, half the base is taxed and the result doubled. In the address row 30000 +
// 20751,49 = 50751,49, half of it rounds to 25376, and the tax of 4291,36 on that gives 8582,72.
// With foreign income the rate comes from half of everything: 17,89 % of 30000 is 5367, doubled to
// 10734,00.
const Fields kJoint = with(kFiling, {{"P6B", "[X]"}});

// The amount in a message is what the field may still hold. Income 1000 less P125 of 200 leaves
// 800 for P133; a couple's tax of 1000 less 300, 200 and 300 leaves 200 for P170. The offer can be
// negative when earlier deductions already exceed the tax, as -200 after health insurance of 1200.
// For the 1 % claim the entry is first cut to full 10 groszy and then compared: of a tax of 1234
// the limit is 12,3, so 12,39 becomes 12,30 and passes, while 12,45 becomes 12,40 and is reported.
const CalculationCase kCases[] = {
    {"empty form without choices",
     {},
     {{"P41", "0,00"},  {"P42", "0,00"},  {"P78", "0,00"},  {"P79", "0,00"},  {"P80", "0,00"},
      {"P81", "0"},     {"P135", "0,00"}, {"P136", ""},     {"P143", "0,00"}, {"P144", "0,00"},
      {"P159", "0,00"}, {"P162", "0"},    {"P163", "0,00"}, {"P167", "0,00"}, {"P173", "0,00"},
      {"P175", "0,00"}, {"P178", "0,00"}, {"P179", "0,00"}, {"P180", "0,00"}, {"P181", "0,00"},
      {"P182", "0,00"}, {"P183", "0,00"}, {"P189", "0,00"}, {"P190", "0,00"}},
     {{0, ""}, {1, ""}}},
    {"individual taxation clears the 80 spouse fields and the spouse's statements",
     with(with(with(kIndividual, allSpouseFields("1")), spouseStatements("[X]")),
          {{"P33B", "[X]"}, {"P39", "100"}}),
     with(with(allSpouseFields(""), spouseStatements("[  ]")),
          {{"P33B", "[X]"}, {"P159", "100,00"}, {"P162", "100"}}),
     {}},
    {"no method: spouse cleared, yet the base is halved and the tax doubled",
     with(kFiling, {{"P39", "50001,49"}, {"P82", "1000"}, {"P21", "NOWAK"}}),
     {{"P80", "50001,49"},
      {"P159", "50001,49"},
      {"P162", "25001"},
      {"P163", "8440,22"},
      {"P82", ""},
      {"P21", ""}},
     {{0, ""}}},
    {"taxpayer's rows and totals, the scale tax and the amount to pay",
     with(kIndividual, {{"P39", "40000"},
                        {"P40", "1000"},
                        {"P43", "3000"},
                        {"P44", "1234,5"},
                        {"P46", "12"},
                        {"P47", "500"},
                        {"P48", "800"},
                        {"P51", "7"},
                        {"P52", "100"}}),
     {{"P41", "39000,00"}, {"P42", "0,00"},      {"P45", "1234,5"},    {"P49", "0,00"},
      {"P50", "300,00"},   {"P78", "41734,50"},  {"P79", "1800,00"},   {"P80", "40334,50"},
      {"P81", "3019"},     {"P135", "40334,50"}, {"P159", "40334,50"}, {"P162", "40335"},
      {"P163", "7497,78"}, {"P167", "7497,78"},  {"P175", "7497,78"},  {"P178", "7498,00"},
      {"P180", "7498,00"}, {"P181", "3019,00"},  {"P182", "4479,00"},  {"P183", "0,00"},
      {"P189", "7498,00"}, {"P190", "0,00"}},
     {}},
    {"joint: the spouse takes the address, both columns count, half the base taxed twice",
     with(kJoint, {{"P9", "KOWALSKA"},
                   {"P10", "ANNA"},
                   {"P12", "MAZOWIECKIE"},
                   {"P18", "WARSZAWA"},
                   {"P24", "ŁÓDZKIE"},
                   {"P39", "30000"},
                   {"P43", "2000"},
                   {"P82", "20001,49"},
                   {"P86", "1500"},
                   {"P87", "100"},
                   {"P89", "10"},
                   {"P90", "1000"},
                   {"P91", "400"},
                   {"P95", "50"}}),
     {{"P21", "KOWALSKA"},
      {"P22", "(brak)"},
      {"P24", "ŁÓDZKIE"},
      {"P30", "WARSZAWA"},
      {"P84", "20001,49"},
      {"P88", "100"},
      {"P92", "600,00"},
      {"P121", "21101,49"},
      {"P122", "400,00"},
      {"P123", "20751,49"},
      {"P124", "1510"},
      {"P135", "30000,00"},
      {"P136", "20751,49"},
      {"P159", "50751,49"},
      {"P162", "25376"},
      {"P163", "8582,72"},
      {"P178", "8583,00"},
      {"P181", "3510,00"},
      {"P182", "5073,00"}},
     {}},
    {"foreign income raises the rate of an individual",
     with(kIndividual, {{"P39", "40000"}, {"P160", "10000"}}),
     {{"P159", "40000,00"}, {"P162", "40000"}, {"P163", "8320,00"}},
     {}},
    {"foreign income of a couple: the rate of half of everything, the tax doubled",
     with(kJoint, {{"P39", "40000"}, {"P82", "20000"}, {"P160", "10000"}, {"P161", "6000"}}),
     {{"P159", "60000,00"}, {"P162", "30000"}, {"P163", "10734,00"}},
     {}},
    {"a rate base that rounds to nothing gives no tax",
     with(kIndividual, {{"P160", "0,30"}, {"P164", "5"}}),
     {{"P159", "0,00"}, {"P162", "0"}, {"P163", "0,00"}, {"P167", "5,00"}},
     {}},
    {"contributions above the taxpayer's income raise 133 and 135 together",
     with(kIndividual,
          {{"P39", "1000"}, {"P125", "200"}, {"P129", "300"}, {"P131", "100"}, {"P133", "900"}}),
     {{"P135", "-100,00"}, {"P143", "-100,00"}, {"P144", "100,00"}, {"P159", "0,00"}},
     {{2, "800"}, {4, "800"}, {6, "-100"}, {8, ""}}},
    {"joint, both incomes negative: deductions left at 0 raise nothing of their own",
     with(kJoint, {{"P39", "100"},
                   {"P133", "200"},
                   {"P82", "1000"},
                   {"P126", "100"},
                   {"P130", "500"},
                   {"P134", "700"}}),
     {{"P135", "-100,00"}, {"P136", "-100,00"}, {"P159", "0,00"}},
     {{2, "100"}, {4, "100"}, {3, "600"}, {5, "600"}, {6, "-100"}, {7, "-100"}, {8, ""}, {9, ""}}},
    {"housing-loan interest above its limit, taxpayer alone",
     with(kIndividual, {{"P39", "10000"}, {"P137", "3000"}, {"P139", "7000,5"}}),
     {{"P143", "-0,50"}, {"P144", "0,50"}, {"P159", "0,00"}},
     {{15, "7000"}}},
    {"housing-loan interest above its limit, jointly",
     with(kJoint, {{"P39", "10000"},
                   {"P82", "8000"},
                   {"P137", "1000"},
                   {"P138", "2000"},
                   {"P139", "7000,5"}}),
     {{"P159", "7999,50"}},
     {{16, "7000"}}},
    {"additional reduction of the taxpayer",
     with(kIndividual, {{"P39", "10000"}, {"P137", "3000"}, {"P139", "1000"}, {"P140", "6500"}}),
     {{"P159", "0,00"}},
     {{17, "6000"}}},
    {"the spouse's additional reduction and zone income",
     with(kJoint, {{"P39", "10000"},
                   {"P82", "8000"},
                   {"P137", "1000"},
                   {"P138", "2000"},
                   {"P141", "6500"},
                   {"P143", "5800"},
                   {"P146", "500"}}),
     {{"P143", "0,00"}, {"P159", "8000,00"}},
     {{18, "6000"}, {20, "200"}, {9, ""}}},
    {"housing expenses: what fits this year and what is carried",
     with(kIndividual, {{"P39", "1000"}, {"P137", "200"}, {"P142", "1500"}}),
     {{"P143", "800,00"}, {"P144", "700,00"}, {"P159", "0,00"}},
     {}},
    {"additions, foreign tax and deductions from the tax of an individual",
     with(kIndividual,
          {{"P164", "1300"}, {"P165", "300"}, {"P168", "300"}, {"P170", "800"}, {"P171", "5"}}),
     {{"P167", "1000,00"},
      {"P171", ""},
      {"P173", "-100,00"},
      {"P174", "100,00"},
      {"P175", "0,00"},
      {"P178", "0,00"}},
     {{12, "700"}, {14, ""}}},
    {"health insurance above the tax of an individual",
     with(kIndividual, {{"P164", "1000"}, {"P168", "1200"}}),
     {{"P173", "-200,00"}, {"P175", "0,00"}, {"P178", "0,00"}, {"P180", "0,00"}},
     {{10, "1000"}, {12, "-200"}, {14, ""}}},
    {"deductions of a couple: POPRAW offers what p170 may take beside p171",
     with(kJoint,
          {{"P164", "1000"}, {"P168", "300"}, {"P169", "200"}, {"P170", "400"}, {"P171", "300"}}),
     {{"P173", "-200,00"}, {"P175", "0,00"}},
     {{13, "200"}, {14, ""}}},
    // 54746,56 - (18613,83 + 36132,73) is 0 on paper and a trace below 0 in binary.
    {"deductions of a couple that use up the tax exactly raise nothing",
     with(kJoint, {{"P164", "54746,56"},
                   {"P168", "18613,83"},
                   {"P169", "36132,73"},
                   {"P170", ""},
                   {"P171", ""}}),
     {{"P167", "54746,56"}, {"P173", "0,00"}, {"P175", "0,00"}, {"P178", "0,00"}},
     {}},
    {"health insurance a grosz above the tax: POPRAW offers -0,01",
     with(kIndividual, {{"P164", "76894,88"}, {"P168", "76894,89"}}),
     {{"P167", "76894,88"}, {"P173", "-0,01"}, {"P174", "0,01"}, {"P175", "0,00"}},
     {{10, "76894,88"}, {12, "-0,01"}, {14, ""}}},
    {"health insurance of a couple above the tax",
     with(kJoint, {{"P164", "1000"}, {"P168", "600"}, {"P169", "500"}}),
     {{"P173", "-100,00"}, {"P175", "0,00"}},
     {{11, ""}, {13, "-100"}, {14, ""}}},
    {"housing reliefs from the tax",
     with(kIndividual, {{"P164", "1000"}, {"P168", "100"}, {"P172", "1500"}}),
     {{"P173", "900,00"}, {"P174", "600,00"}, {"P175", "0,00"}},
     {}},
    {"whole-number base and tax due in whole złoty",
     with(kIndividual, {{"P39", "40000,40"}, {"P176", "0,22"}}),
     {{"P162", "40000"}, {"P163", "7397,28"}, {"P175", "7397,28"}, {"P178", "7398,00"}},
     {}},
    {"1 % claim inside the limit is cut to full 10 groszy",
     with(kIndividual, {{"P164", "1234"}, {"P179", "12,39"}}),
     {{"P178", "1234,00"}, {"P179", "12,30"}, {"P180", "1221,70"}},
     {}},
    {"1 % claim above the limit",
     with(kIndividual, {{"P164", "1234"}, {"P179", "12,45"}}),
     {{"P179", "12,40"}, {"P180", "1221,60"}},
     {{21, "12,3"}}},
    {"advances above the tax, and the overpayment after the flat taxes",
     with(kIndividual, {{"P164", "1000"},
                        {"P43", "1500"},
                        {"P127", "100"},
                        {"P184", "1500"},
                        {"P185", "20"},
                        {"P187", "10"}}),
     {{"P181", "1600,00"},
      {"P182", "0,00"},
      {"P183", "600,00"},
      {"P189", "0,00"},
      {"P190", "490,00"}},
     {}},
};

// Named apart from Pit36Test below, since GoogleTest does not allow one suite name for two fixture
// classes.
class Pit36CaseTest : public CalculationCaseTest {};

// One body serves the whole table, so a new situation needs a new row and no code.
TEST_P(Pit36CaseTest, ComputesPositionsAndRegistersMessages) {
    // The four values must describe the same form: the kind is written to the set's MAIN section,
    // the section is where fields are entered and read, and the group gives the message indexes
    // their meaning.
    runAndCheck({"PIT36", "PIT36a", RecalculatePIT36, MessageGroup::Pit36});
}

// Test names come from the row's position, so inserting a row renumbers those after it; the
// readable name still appears as the parameter in the output.
INSTANTIATE_TEST_SUITE_P(Cases, Pit36CaseTest, ::testing::ValuesIn(kCases), CaseName);

// For tests that run the calculation more than once on the same set, which the table rows cannot
// do because they write a new one each time.
class Pit36Test : public DataSetFixture {
protected:
    // Writes the set and selects the matching declaration kind, but runs nothing, so the test
    // decides when each run happens. The text is stored without conversion to Windows-1250, so
    // entries have to stay within ASCII.
    void openPit36(const Fields& entered) {
        std::string set = "[MAIN]\r\nPIT=PIT36\r\nVER=06\r\n[PIT36a]\r\n";
        for (const auto& [key, value] : entered)
            set += key + "=" + value + "\r\n";
        writeSet(set);
        SetDeclarationKind(Declaration::PIT36);
    }
};

// The zone limit reads p143 as the run before left it, so new housing expenses move the limit
// only from the next run on.
TEST_F(Pit36Test, ZoneLimitFollowsHousingExpensesOneRunLate) {
    // P143 is left out on purpose: the first run then finds no housing expenses and the limit is
    // 10000 - 3000 - 1000 = 6000, above the 5000 entered in P145.
    openPit36(with(kIndividual, {{"P39", "10000"},
                                 {"P137", "3000"},
                                 {"P139", "1000"},
                                 {"P142", "2000"},
                                 {"P145", "5000"}}));

    // Each call runs anew on the same file and returns a list of its own, so counts do not add up
    // between runs.
    const auto run = [] { return RunCalculation(RecalculatePIT36, DataSetPath(), "PIT36a"); };
    EXPECT_EQ(run().count(), 0);
    // Written during the run that has just passed the limit check; the next run is the first to
    // see it.
    EXPECT_EQ(ReadField("P143", "", "PIT36a"), "2000,00");

    // Nothing was entered in between. The limit is now 6000 - 2000 = 4000, so the same 5000 is too
    // much.
    const ValidationMessages second = run();
    ASSERT_EQ(second.count(), 1);
    EXPECT_EQ(second.lines()[1], FormatMessageText(MessageText(MessageGroup::Pit36, 19), {"4000"}));

    // Removing the expenses shows the same delay the other way round: this run still subtracts the
    // stored 2000 and reports, then writes P143 as 0,00.
    WriteField("P142", "0", "PIT36a");
    EXPECT_EQ(run().count(), 1) << "still the old p143";
    EXPECT_EQ(ReadField("P143", "", "PIT36a"), "0,00");
    // The limit is back at 6000 and 5000 fits again.
    EXPECT_EQ(run().count(), 0);
}

} // namespace
