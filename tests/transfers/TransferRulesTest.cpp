#include "transfers/TransferRules.h"
#include "transfers/RuleParts.h"

#include <gtest/gtest.h>

namespace {

TEST(TransferRulesTest, EachDeclarationWindowHasItsGroup) {
    const std::pair<const char*, std::size_t> groups[] = {
        {"PIT28a", 31}, {"PIT37a", 7}, {"PIT36a", 24}, {"PIT36La", 5}, {"PIT38a", 3},
        {"PIT40a", 0},  {"PITOa", 0},  {"PIT37b", 0},  {"pit37a", 0}};
    for (const auto& [window, count] : groups)
        EXPECT_EQ(TransferRulesOf(window).size(), count) << window;
    EXPECT_EQ(TransferRulesOf("PIT37a").front(),
              "Przeniesienie|PIT37b#P91#PITOa#P26##Kwota wykazana w załączniku PIT/O poz.%s "
              "wynosi %s");
    EXPECT_EQ(TransferRulesOf("PIT28a")[3],
              "Informacja|PIT28b#P72#[P71*P50/100>P36]##Wartość wynikająca z wyliczenia wynosi "
              "%.2f\r\nKwota wykazana na deklaracji została pomniejszona do wysokości "
              "wynikajacej z ograniczenia.");
    EXPECT_EQ(TransferRulesOf("PIT38a").back(),
              "Przeniesienie|PIT38b#P31#PITZGa#P33##Kwota wykazana w załącznikach PIT/ZG poz.%s "
              "wynosi %s");
}

TEST(TransferRulesTest, RulesSplitIntoTheirParts) {
    const RuleParts sum = SplitRule(TransferRulesOf("PIT28a")[25]);
    EXPECT_EQ(sum.kind, "Przeniesienie");
    EXPECT_EQ(sum.targetPage, "PIT28a");
    EXPECT_EQ(sum.targetField, "P43");
    EXPECT_EQ(sum.firstSection + "#" + sum.firstField, "PIT28Aa#P17");
    EXPECT_EQ(sum.op, "+");
    EXPECT_EQ(sum.secondSection + "#" + sum.secondField, "PIT28Ba#P97");
    EXPECT_EQ(sum.message, "Kwota wykazana w załączniku PIT-28/A poz.%s wynosi %s#Kwota wykazana "
                           "w załączniku PIT-28/B poz.%s wynosi %s");

    const RuleParts info = SplitRule(TransferRulesOf("PIT28a")[3]);
    EXPECT_EQ(info.kind, "Informacja");
    EXPECT_EQ(info.targetSection(), "PIT28a");
    EXPECT_EQ(info.expression, "[P71*P50/100>P36]");
    EXPECT_EQ(FieldNumber("P26"), "26");
}

} // namespace
