#include "transfers/RuleEvaluation.h"
#include "DataSetFixture.h"

#include <set>

namespace {

class Page : public RulePage {
public:
    Page(std::string window, std::set<std::string> fields, std::set<std::string> unavailable = {})
        : window_(std::move(window))
        , fields_(std::move(fields))
        , unavailable_(std::move(unavailable)) {}
    std::string windowName() const override { return window_; }
    bool hasField(std::string_view field) const override {
        return fields_.count(std::string(field)) > 0;
    }
    bool fieldAvailable(std::string_view field) const override {
        return unavailable_.count(std::string(field)) == 0;
    }

private:
    std::string window_;
    std::set<std::string> fields_;
    std::set<std::string> unavailable_;
};

using RuleEvaluationTest = DataSetFixture;

std::vector<std::string> markedFields(const std::vector<RuleMarker>& markers) {
    std::vector<std::string> fields;
    for (const auto& m : markers)
        fields.push_back(m.field);
    return fields;
}

TEST_F(RuleEvaluationTest, PitOAmountIsOfferedOnPit37AndTheBalloonCarriesIt) {
    writeSet(
        "[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\nP91=0,00\r\n[PITOa]\r\nP26=500,00\r\nP27=0,00\r\n");
    const auto markers = EvaluateTransferRules(Page("PIT37a", {"P91", "P92", "P93"}));
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0],
              (RuleMarker{
                  "P91",
                  RuleMarkerKind::Transfer,
                  SplitRule("Przeniesienie|PIT37b#P91#PITOa#P26##Kwota wykazana w "
                            "załączniku PIT/O poz.%s wynosi %s"),
                  {"Przenieś (kliknij)", "Kwota wykazana w załączniku PIT/O poz.26 wynosi 500,00"},
                  Transfer{"PIT37a", "P91", 500},
                  ""}));
    EXPECT_EQ(markers[0].toolTip(), "Przeniesienie");
}

// The marker of a target that took an amount earlier and now holds another one says so.
TEST_F(RuleEvaluationTest, AMarkerTellsWhenItsTargetHoldsAnotherAmount) {
    struct Case {
        const char* held;
        const char* differs;
    } cases[] = {
        {"0,00", ""},
        {"500,00", ""},
        {"450,00", "Kwota w poz.91 (450,00) różni się od kwoty z PIT/O poz.26 (500,00)"},
    };
    for (const Case& c : cases) {
        writeSet(std::string("[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\nP91=") + c.held +
                 "\r\n[PITOa]\r\nP26=500,00\r\n");
        const auto markers = EvaluateTransferRules(Page("PIT37a", {"P91"}));
        ASSERT_EQ(markers.size(), 1u) << c.held;
        EXPECT_EQ(markers[0].differs, c.differs) << c.held;
    }
}

TEST_F(RuleEvaluationTest, NoMarkerWithoutTheFieldOnThePageOrWhenUnavailableOrOnAttachments) {
    writeSet("[PITOa]\r\nP26=500,00\r\nP35=20,00\r\n");
    EXPECT_TRUE(EvaluateTransferRules(Page("PIT37a", {"P33", "P104"}, {"P104"})).empty());
    EXPECT_EQ(markedFields(EvaluateTransferRules(Page("PIT37a", {"P91", "P104"}))),
              (std::vector<std::string>{"P91", "P104"}));
    EXPECT_TRUE(EvaluateTransferRules(Page("PITOa", {"P91", "P104"})).empty());
    EXPECT_TRUE(EvaluateTransferRules(Page("PIT40a", {"P91", "P104"})).empty());
}

TEST_F(RuleEvaluationTest, ZeroOrPositiveSecondSourceDecidesTheAmount) {
    writeSet("[PITDa]\r\nP29=100,00\r\nP31=80,00\r\nP39=15,00\r\nP41=0,00\r\n");
    const auto markers = EvaluateTransferRules(Page("PIT28a", {"P66", "P68", "P99"}));
    ASSERT_EQ(markedFields(markers), (std::vector<std::string>{"P66", "P68"}));
    EXPECT_EQ(markers[0].balloon.text, "Kwota wykazana w załączniku PIT/D poz.31 wynosi 80,00");
    EXPECT_EQ(markers[0].transfer, (Transfer{"PIT28a", "P66", 80}));
    EXPECT_EQ(markers[1].balloon.text, "Kwota wykazana w załączniku PIT/D poz.39 wynosi 15,00");
}

TEST_F(RuleEvaluationTest, SumRulesShowALinePerAmountAndTheirSum) {
    struct Case {
        const char* set;
        const char* text;
        long double amount;
    } cases[] = {
        {"[PIT28Aa]\r\nP17=10\r\n[PIT28Ba]\r\nP97=5\r\n",
         "Kwota wykazana w załączniku PIT-28/A poz.17 wynosi 10,00\r\nKwota wykazana w "
         "załączniku PIT-28/B poz.97 wynosi 5,00\r\nSuma kwot wynosi 15,00",
         15},
        {"[PIT28Ba]\r\nP97=5,5\r\n", "Kwota wykazana w załączniku PIT-28/B poz.97 wynosi 5,50",
         5.5L},
    };
    for (const auto& c : cases) {
        writeSet(*Windows1250::fromUtf8(c.set));
        const auto markers = EvaluateTransferRules(Page("PIT28a", {"P43"}));
        ASSERT_EQ(markers.size(), 1u);
        EXPECT_EQ(markers[0].balloon.text, c.text);
        EXPECT_EQ(markers[0].transfer, (Transfer{"PIT28a", "P43", c.amount}));
    }
}

TEST_F(RuleEvaluationTest, SpousesForeignTaxCountsItsOwnSecondSource) {
    writeSet("[PITXa_M]\r\nP10=0,00\r\nP14=30,00\r\n");
    const auto markers = EvaluateTransferRules(Page("PIT36a", {"P185", "P186"}));
    ASSERT_EQ(markedFields(markers), std::vector<std::string>{"P186"});
    EXPECT_EQ(markers[0].balloon.text, "Kwota wykazana w załączniku PIT/X poz.14 wynosi 30,00");
}

TEST_F(RuleEvaluationTest, PitBAmountsComeFromTheOwnersFirstInstanceAndNotWithPitZ) {
    const std::string set = "[PIT36a]\r\nP1=111\r\nP2=222\r\n[PITBa]\r\nP1=111\r\nP52=0,00\r\n"
                            "[PITBa_1]\r\nP1=222\r\nP52=40,00\r\nP53=7,00\r\n"
                            "[PITBa_2]\r\nP1=111\r\nP52=25,00\r\n[PITBa_3]\r\nP1=111\r\n"
                            "P52=99,00\r\n";
    writeSet(set);
    const auto markers = EvaluateTransferRules(Page("PIT36a", {"P47", "P48", "P90", "P91"}));
    ASSERT_EQ(markedFields(markers), (std::vector<std::string>{"P47", "P90", "P91"}));
    EXPECT_EQ(markers[0].rule, SplitRule("Przeniesienie|PIT36a#P47#PITBa_2#P52##Kwota wykazana w "
                                         "załączniku PIT/B poz.%s wynosi %s"));
    EXPECT_EQ(markers[0].balloon.text, "Kwota wykazana w załączniku PIT/B poz.52 wynosi 25,00");
    EXPECT_EQ(markers[1].balloon.text, "Kwota wykazana w załączniku PIT/B poz.52 wynosi 40,00");
    EXPECT_EQ(markers[1].transfer, (Transfer{"PIT36a", "P90", 40}));

    writeSet(set + "[PITZa]\r\nP1=111\r\n");
    EXPECT_TRUE(EvaluateTransferRules(Page("PIT36a", {"P47", "P48", "P90", "P91"})).empty());
}

TEST_F(RuleEvaluationTest, PitZGAmountsAreSummedPerPerson) {
    writeSet("[PIT36a]\r\nP1=111\r\nP2=222\r\n[PITZGa]\r\nP1=111\r\nP29=100,00\r\n"
             "[PITZGa_1]\r\nP1=222\r\nP29=70,00\r\n[PITZGa_2]\r\nP1=111\r\nP29=50,00\r\n"
             "[PITZGa_3]\r\nP1=333\r\nP29=1000,00\r\n");
    const auto markers = EvaluateTransferRules(Page("PIT36a", {"P165", "P166"}));
    ASSERT_EQ(markedFields(markers), (std::vector<std::string>{"P165", "P166"}));
    EXPECT_EQ(markers[0].balloon.text,
              "Kwota wykazana w załącznikach podatnika PIT/ZG poz.29 wynosi 150,00");
    EXPECT_EQ(markers[1].balloon.text,
              "Kwota wykazana w załącznikach małżonka PIT/ZG poz.29 wynosi 70,00");
    EXPECT_EQ(markers[1].transfer, (Transfer{"PIT36a", "P166", 70}));

    WriteField("P2", "", "PIT36a"); // no spouse's tax number: nothing of the spouse's is offered
    EXPECT_EQ(markedFields(EvaluateTransferRules(Page("PIT36a", {"P165", "P166"}))),
              std::vector<std::string>{"P165"});
}

TEST_F(RuleEvaluationTest, InformationRulesExplainCappedAmounts) {
    writeSet("[PIT28a]\r\nP71=33,33\r\nP50=17\r\nP36=5,66\r\nP51=1\r\nP37=100\r\n");
    const auto markers = EvaluateTransferRules(Page("PIT28a", {"P72", "P73"}));
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].field, "P72");
    EXPECT_EQ(markers[0].kind, RuleMarkerKind::Information);
    EXPECT_EQ(markers[0].toolTip(), "Informacja");
    EXPECT_EQ(markers[0].balloon,
              (RuleBalloon{"Informacja", "Wartość wynikająca z wyliczenia wynosi "
                                         "5,67\r\nKwota wykazana na deklaracji została "
                                         "pomniejszona do wysokości wynikajacej z ograniczenia."}));
    EXPECT_FALSE(markers[0].transfer);
}

} // namespace
