/*
 * Exercises the field and arithmetic steps of Calculation on the open set, then whole PIT37 runs
 * on sets named by path. The fixture's calculation works on section PIT37a, and the tests read its
 * results back as the text stored in the set. The last test runs two sets in turn and then
 * interleaved, to show that neither fields nor messages pass from one calculation to another.
 */
#include "calc/Calculation.h"
#include "DataSetFixture.h"
#include "calc/Calculations.h"
#include "calc/unitPrzelicz_PIT37.h"
#include "store/Store.h"

namespace {

class CalculationTest : public DataSetFixture {
protected:
    // Declared before the calculation that receives it, because members are built in declaration
    // order.
    ValidationMessages messages;
    Calculation c{OpenSet(), "PIT37a", messages};
};

// Field and section names match whatever their case: a value written as p9 is read as P9, and
// pitoa finds PITOa.
TEST_F(CalculationTest, StepsWorkOnTheirSectionUnlessAnotherIsNamed) {
    c.WriteField("p9", "KOWALSKA");
    c.WriteField("P4", "1", "PITOa");
    EXPECT_EQ(ReadField("P9", "", "PIT37a"), "KOWALSKA");
    EXPECT_EQ(c.ReadField("p4", "", "PITOa"), "1");
    // P4 exists in PITOa alone, so the default section yields the fallback instead of searching
    // elsewhere.
    EXPECT_EQ(c.ReadField("p4", "brak"), "brak");
    EXPECT_EQ(c.ReadFieldNumber("p4", "0", "PITOa"), 1);
    EXPECT_TRUE(c.SectionExists("pitoa"));
    EXPECT_FALSE(c.SectionExists("PITDa"));
}

TEST_F(CalculationTest, SumsAndDifferencesAreWrittenWithTwoDecimals) {
    writeSet("[PIT37a]\r\nP1=100\r\nP2=250,5\r\nP3=0,1\r\nP4=0,2\r\nP5=10\r\nP6=30\r\n");
    // The absent p99 adds nothing: 0,1 + 0,2 gives 0,30.
    c.SumFields({"p3", "p4", "p99"}, "p20");
    EXPECT_EQ(c.ReadField("p20"), "0,30");
    // Exact comparison works here because 350.5 has an exact binary form.
    EXPECT_EQ(c.SumFieldsInSection({"p1", "p2"}, "PIT37a"), 350.5L);

    // 100 - 250,5 is a loss, so it goes to the second target as 150,50 and the first gets 0,00.
    // Both targets are written on each call, which is why the swapped call below can reuse them.
    c.SplitIncome("p1", "p2", "p21", "p22");
    EXPECT_EQ(c.ReadField("p21"), "0,00");
    EXPECT_EQ(c.ReadField("p22"), "150,50");
    c.SplitIncome("p2", "p1", "p21", "p22");
    EXPECT_EQ(c.ReadField("p21"), "150,50");
    EXPECT_EQ(c.ReadField("p22"), "0,00");
    c.SplitIncome("p1", "p1", "p21", "p22");
    EXPECT_EQ(c.ReadField("p21"), "0,00");
    EXPECT_EQ(c.ReadField("p22"), "0,00");

    // Unlike the split, a negative difference (10 - 30) is not kept anywhere; the target just
    // becomes 0,00.
    c.PositiveDifference("p5", "p6", "p23");
    EXPECT_EQ(c.ReadField("p23"), "0,00");
    c.PositiveDifference("p6", "p5", "p23");
    EXPECT_EQ(c.ReadField("p23"), "20,00");
    c.PositiveDifference("p5", "p5", "p23");
    EXPECT_EQ(c.ReadField("p23"), "0,00");

    c.ClearFields({"p1", "p2"}, "0,00");
    // The two texts are joined, not added, so one comparison covers both fields.
    EXPECT_EQ(c.ReadField("p1") + c.ReadField("p2"), "0,000,00");
}

// Two sets beside the open one, each computed by a calculation of its own: every calculation
// reads and writes only its set and keeps only its messages, whatever ran before or between.
TEST_F(CalculationTest, CalculationsOnTwoSetsKeepTheirOwnResultsAndMessages) {
    // The open set is a PIT37 too, with its own P33, so a calculation that strayed into it would
    // change its bytes or create P35.
    const std::string open = "[MAIN]\r\nPIT=PIT37\r\nVER=06\r\n[PIT37a]\r\nP33=7\r\n";
    writeSet(open);
    SetDeclarationKind(Declaration::PIT37);
    const TempFolder folder;
    const std::string first = folder.file("1.ip6");
    const std::string second = folder.file("2.ip6");
    WriteBytes(first, "[MAIN]\r\nPIT=PIT37\r\nVER=06\r\n[PIT37a]\r\nP6A=[X]\r\nP8A=[X]\r\n"
                      "P33=1000\r\nP87=5000\r\n");
    WriteBytes(second, "[MAIN]\r\nPIT=PIT37\r\nVER=06\r\n[PIT37a]\r\nP6B=[X]\r\nP9=NOWAK\r\n"
                       "P33=2500,50\r\n");
    // Reads by the set's path, since the fixture's ReadField looks at the open set.
    const auto key = [](const std::string& set, const char* field) {
        return Store::instance().readKey(set, "PIT37a", field, "(brak)");
    };
    const auto isMessage = [](const MessageEntry& entry, MessageId id) {
        return entry.message.form == id.form && entry.message.index == id.index;
    };

    const ValidationMessages ofFirst = RunCalculation(RecalculatePIT37, first, "PIT37a");
    const ValidationMessages ofSecond = RunCalculation(RecalculatePIT37, second, "PIT37a");

    EXPECT_EQ(key(first, "P35"), "1000,00");
    // 1000 of income less 5000 of contributions; the result is kept negative, and that raises the
    // further messages counted below.
    EXPECT_EQ(key(first, "P89"), "-4000,00");
    EXPECT_EQ(key(first, "P21"), "") << "taxed alone: the spouse's fields emptied";
    ASSERT_EQ(ofFirst.count(), 3) << "the contributions, then what the negative income fails";
    EXPECT_TRUE(isMessage(ofFirst.entries()[0], Pit37Message::ContributionsAboveIncome));
    EXPECT_EQ(ofFirst.entries()[0].values, std::vector<std::string>{"1000"});

    EXPECT_EQ(key(second, "P35"), "2500,50");
    EXPECT_EQ(key(second, "P21"), "NOWAK") << "jointly: the spouse's surname copied";
    ASSERT_EQ(ofSecond.count(), 1);
    // This set does not tick P8A as the first one does, so it gets this message.
    EXPECT_TRUE(isMessage(ofSecond.entries()[0], Pit37Message::PurposeMissing));

    // Interleaved: the first set computed again while the second's calculation is alive.
    ValidationMessages again;
    // Bound to the second set but not yet run. The first set is computed between this write and
    // the run, so shared state would show up in either result.
    Calculation onSecond({Store::instance(), second}, "PIT37a", again);
    onSecond.WriteField("P87", "3000");
    const ValidationMessages ofFirstAgain = RunCalculation(RecalculatePIT37, first, "PIT37a");
    RecalculatePIT37(onSecond);
    EXPECT_EQ(ofFirstAgain.lines(), ofFirst.lines());
    EXPECT_EQ(key(first, "P87"), "5000");
    ASSERT_EQ(again.count(), 4);
    EXPECT_TRUE(isMessage(again.entries()[0], Pit37Message::PurposeMissing));
    EXPECT_TRUE(isMessage(again.entries()[1], Pit37Message::ContributionsAboveIncome));
    // The new P87 of 3000 exceeds the income of 2500,50. The message offers that income in general
    // form, without the trailing zero.
    EXPECT_EQ(again.entries()[1].values, std::vector<std::string>{"2500,5"});
    EXPECT_EQ(ofSecond.count(), 1) << "the messages returned before stay as they were";

    EXPECT_EQ(ReadBytes(DataSetPath()), open) << "the open set is never touched";
    EXPECT_EQ(ReadField("P35", "(brak)", "PIT37a"), "(brak)");
}

} // namespace
