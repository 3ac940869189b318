#include "calc/MessageList.h"

#include <gtest/gtest.h>

namespace {

const std::string kReset =
    "<color=clNavy><b>Brak komunikatów dotyczących bieżącego formularza</b><br><color=clNavy>"
    "Uwaga: Program sprawdza obliczenia (np. zgodność z limitami). Program nie sprawdza "
    "wszystkich danych (np. poprawność daty).";

std::string errorHeader(int count) {
    return "<color=clRed><b>W formularzu występują błędy - liczba komunikatów (błędów):</b> " +
           std::to_string(count) +
           "<br><color=clNavy>Uwaga: Program sprawdza obliczenia (np. zgodność z limitami). "
           "Program nie sprawdza wszystkich danych (np. poprawność daty).<br>";
}

TEST(MessageListTest, ResetLeavesOnlyTheHeader) {
    ValidationMessages list;
    list.Add("x", "");
    list.Reset();
    EXPECT_EQ(list.lines(), std::vector<std::string>{kReset});
    EXPECT_EQ(list.count(), 0);
}

TEST(MessageListTest, ThreeMessagesLeaveFourLinesWithTheCountInTheHeader) {
    ValidationMessages list;
    list.Add("pierwszy <link=popraw#%s#PIT37b#P87>", "1234,5");
    list.Add("drugi bez wartości %s i %s", "");
    list.Add("trzeci", "nieużyta");
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.lines(),
              (std::vector<std::string>{errorHeader(3), "pierwszy <link=popraw#1234,5#PIT37b#P87>",
                                        "drugi bez wartości  i %s", "trzeci"}));
    EXPECT_EQ(list.text(), errorHeader(3) + "\r\npierwszy <link=popraw#1234,5#PIT37b#P87>\r\n"
                                            "drugi bez wartości  i %s\r\ntrzeci");
}

TEST(MessageListTest, LimitMessagesCarryTheAllowedAmountInGeneralForm) {
    MessageList().Reset();
    RegisterLimitMessage(MessageGroup::Pit37, 2, 1234.5L);
    RegisterLimitMessage(MessageGroup::Pit37, 4, 100);
    RegisterLimitMessage(MessageGroup::Pit37, 9, -200.1L);
    RegisterMessage(MessageGroup::Pit37, 7);
    const auto& lines = MessageList().lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[1].find("<link=popraw#1234,5#PIT37b#P87>"), std::string::npos);
    EXPECT_NE(lines[2].find("<link=popraw#100#PIT37b#P91>"), std::string::npos);
    EXPECT_NE(lines[3].find("<link=popraw#-200,1#PIT37c#P104>"), std::string::npos);
    EXPECT_NE(lines[4].find("<link=popraw##PIT37c#P102>"), std::string::npos);
}

} // namespace
