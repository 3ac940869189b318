/*
 * Checks how ValidationMessages turns registered messages into a header line followed by one
 * formatted line per message, and what it keeps of them as entries. Messages are added directly or
 * through a Calculation, which turns a limit into text first. Entries are numbered from 0 without
 * the header, so entry n belongs to line n + 1.
 */
#include "calc/MessageList.h"
#include "calc/Calculation.h"
#include "store/Store.h"

#include <gtest/gtest.h>

namespace {

// The header of a list without messages, spelt out here so that a change of its wording fails the
// test.
const std::string kReset =
    "<color=clNavy><b>Brak komunikatów dotyczących bieżącego formularza</b><br><color=clNavy>"
    "Uwaga: Program sprawdza obliczenia (np. zgodność z limitami). Program nie sprawdza "
    "wszystkich danych (np. poprawność daty).";

// The header once messages exist; the count is part of its text, so it has to follow each added
// message.
std::string errorHeader(int count) {
    return "<color=clRed><b>W formularzu występują błędy - liczba komunikatów (błędów):</b> " +
           std::to_string(count) +
           "<br><color=clNavy>Uwaga: Program sprawdza obliczenia (np. zgodność z limitami). "
           "Program nie sprawdza wszystkich danych (np. poprawność daty).<br>";
}

TEST(MessageListTest, ResetLeavesOnlyTheHeader) {
    ValidationMessages list;
    list.Add(Pit37Message::PurposeMissing, {});
    list.Reset();
    EXPECT_EQ(list.lines(), std::vector<std::string>{kReset});
    EXPECT_EQ(list.count(), 0);
}

// The three messages cover a value that fills its placeholder, a missing value that leaves the
// placeholder empty, and a surplus value that is dropped because the text has no placeholder. The
// joined text has no line break after its last line.
TEST(MessageListTest, ThreeMessagesLeaveFourLinesWithTheCountInTheHeader) {
    ValidationMessages list;
    list.Add(Pit37Message::ContributionsAboveIncome, {"1234,5"});
    list.Add(Pit37Message::HealthAboveTax, {});
    list.Add(Pit37Message::PurposeMissing, {"nieużyta"});
    EXPECT_EQ(list.count(), 3);
    // Filled by hand instead of through FormatMessageText, so the expectation does not depend on
    // the step being tested.
    std::string first = MessageText(MessageGroup::Pit37, 2);
    first.replace(first.find("%s"), 2, "1234,5");
    std::string second = MessageText(MessageGroup::Pit37, 7);
    second.replace(second.find("%s"), 2, "");
    const std::string third = MessageText(MessageGroup::Pit37, 1);
    EXPECT_NE(first.find("<link=popraw#1234,5#PIT37b#P87>"), std::string::npos);
    EXPECT_EQ(list.lines(), (std::vector<std::string>{errorHeader(3), first, second, third}));
    EXPECT_EQ(list.text(), errorHeader(3) + "\r\n" + first + "\r\n" + second + "\r\n" + third);
}

TEST(MessageListTest, EntriesKeepTheFormTheMessageTheFieldAndTheValues) {
    ValidationMessages list;
    list.Add(PitOMessage::DonationsListDiffers, {"300,00", "250,00"});
    list.Add(PitBMessage::TaxNumberMissing, {});
    ASSERT_EQ(list.entries().size(), 2u);
    const MessageEntry& donations = list.entries()[0];
    EXPECT_EQ(donations.message.form, MessageGroup::PitO);
    EXPECT_EQ(donations.message.index, 2);
    EXPECT_EQ(donations.field, "P11");
    // Both values are kept in the order given, which is also the order in which they fill the
    // text.
    EXPECT_EQ(donations.values, (std::vector<std::string>{"300,00", "250,00"}));
    EXPECT_NE(list.lines()[1].find("Suma kwot z części D. wszystkich załączników PIT/O (300,00) "
                                   "jest różna <br>od sumy kwot wykazanych w poz.11 i 13 (250,00)"),
              std::string::npos);
    EXPECT_EQ(list.entries()[1].field, "") << "a message without links shows no field";
}

TEST(MessageListTest, LimitMessagesCarryTheAllowedAmountInGeneralForm) {
    ValidationMessages list;
    Calculation c({Store::instance(), ""}, "PIT37a", list); // reads no set
    // The limit is written with a decimal comma and no padding: 1234.5 becomes 1234,5, 100 stays
    // 100 and -200.1 keeps its sign.
    c.RegisterLimitMessage(Pit37Message::ContributionsAboveIncome, 1234.5L);
    c.RegisterLimitMessage(Pit37Message::PitOAboveIncome, 100);
    c.RegisterLimitMessage(Pit37Message::PitOAboveTax, -200.1L);
    // Registered without a limit, so the value in the link stays empty, as the double # in the
    // expected text shows.
    c.RegisterMessage(Pit37Message::HealthAboveTax);
    c.RegisterLimitMessage(Pit37Message::JointPitOAboveTax, 300);
    c.RegisterLimitMessage(PitOMessage::DonationsAbovePit37Limit, 150.5L);
    const auto lines = list.lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_NE(lines[1].find("<link=popraw#1234,5#PIT37b#P87>"), std::string::npos);
    EXPECT_NE(lines[2].find("<link=popraw#100#PIT37b#P91>"), std::string::npos);
    EXPECT_NE(lines[3].find("<link=popraw#-200,1#PIT37c#P104>"), std::string::npos);
    EXPECT_NE(lines[4].find("<link=popraw##PIT37c#P102>"), std::string::npos);
    EXPECT_EQ(lines[5], MessageText(MessageGroup::Pit37, 10)) << "no POPRAW link to fill";
    // The limit of 300 is not stored either, because this message has nowhere to put it.
    EXPECT_TRUE(list.entries()[4].values.empty());
    // The table's doubled percent sign has become a single one by the time the line is read.
    EXPECT_NE(lines[6].find("6% kwoty z poz.89 zeznania PIT-37 (<link=popraw#150,5#PITOa#P11>"),
              std::string::npos);
}

} // namespace
