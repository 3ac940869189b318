/*
 * Checks the message table itself: how many rows each group has, how a row's heading, target and
 * shape become text, and how the format step fills that text. MessageText returns a template in
 * which %s and %% are still untouched; FormatMessageText then puts the values in. The first tests
 * pin down chosen rows and counts, the later loop applies the shape rules to the whole table.
 */
#include "calc/MessageTable.h"

#include <gtest/gtest.h>

namespace {

// Messages are addressed by their index in the group, so a row added or removed shifts the later
// ones. The sizes and the total must be changed together with the table.
TEST(MessageTableTest, FourteenGroupsHold99Messages) {
    const std::pair<MessageGroup, std::size_t> sizes[] = {
        {MessageGroup::Pit28, 5},  {MessageGroup::Pit28B, 2}, {MessageGroup::Pit37, 12},
        {MessageGroup::Pit36, 22}, {MessageGroup::Pit36L, 8}, {MessageGroup::Pit38, 2},
        {MessageGroup::Pit40, 5},  {MessageGroup::PitX, 2},   {MessageGroup::PitB, 5},
        {MessageGroup::PitZG, 2},  {MessageGroup::PitD, 10},  {MessageGroup::PitO, 21},
        {MessageGroup::PitM, 2},   {MessageGroup::Pit2K, 1}};
    std::size_t total = 0;
    for (const auto& [group, size] : sizes) {
        EXPECT_EQ(MessageRows(group).size(), size);
        total += MessageRows(group).size();
    }
    EXPECT_EQ(total, 99u);
}

// One message of every shape and link form, byte for byte.
TEST(MessageTableTest, TextsAreBuiltExactlyFromTheirShapes) {
    // These are templates before formatting: 6%% is still doubled and %s still open. Where the
    // allowed amount is constant, as the 100 in the PIT-28/B row, it stands in the link itself and
    // there is no placeholder.
    struct Case {
        MessageGroup group;
        int index;
        std::string text;
    } cases[] = {
        {MessageGroup::Pit37, 0,
         "<color=clRed><b>PIT-37, Poz.6. Wybór sposobu opodatkowania (zaznaczyć właściwy "
         "kwadrat)</b> <color=clNavy>(<link=PIT37a#P6>POKAŻ >>></link>)<br><br>"},
        {MessageGroup::Pit37, 2,
         "<color=clRed><b>PIT-37, Poz.87. Składki na ubezpieczenia społeczne</b><br>"
         "<color=clNavy>Odliczenie podatnika nie może przekroczyć kwoty z poz.58. "
         "(<link=popraw#%s#PIT37b#P87>POPRAW</link>, <link=PIT37b#P87>POKAŻ >>></link>)"
         "<br><br>"},
        {MessageGroup::Pit28B, 0,
         "<color=clRed><b>PIT-28/B, Poz.22. Udział podatnika w przychodach spółki</b><br>"
         "<color=clNavy>Udział podatnika w przychodach spółki nie może być większy od 100 "
         "procent (<link=popraw#100#PIT28Ba#P22>POPRAW</link>, <link=PIT28Ba#P22>POKAŻ "
         ">>></link>)<br><br>"},
        {MessageGroup::Pit37, 8,
         "<color=clRed><b>PIT-37, Poz.102 i 103. Składka na ubezpieczenie zdrowotne</b><br>"
         "<color=clNavy>Suma kwot z poz.102 i 103 nie może przekroczyć kwoty z poz.101. "
         "(<link=PIT37c#P102>POKAŻ >>></link>)<br><br>"},
        {MessageGroup::PitB, 0,
         "<color=clRed><b>PIT/B, Poz.20. Udział</b><br><color=clNavy>Udział podatnika w "
         "przychodach spółki nie może być większy od 100 procent <br>"},
        {MessageGroup::PitZG, 1,
         "<color=clRed><b>PIT/ZG, Poz.1. Podany NIP nie jest zgodny z numerem określonym na "
         "deklaracji głównej</b><br><br>"},
        {MessageGroup::PitM, 1,
         "<color=clRed><b>PIT/M małżonek, Poz.28. Prawo pobierania pożytków z dochodu dzieci "
         "przysługuje (zaznaczyć właściwy kwadrat)</b> <br>"},
        {MessageGroup::PitO, 16,
         "<color=clRed><b>PIT/O, Poz.11. Darowizny, o których mowa w art.26 ust.1 pkt 9 "
         "ustawy</b><br><color=clNavy>Kwota z poz.11 nie może przekroczyć 6%% sumy kwot z "
         "poz.42 i 49 zeznania PIT-28 (<link=popraw#%s#PITOa#P11>POPRAW</link>, "
         "<link=PITOa#P11>POKAŻ >>></link>)<br><br>"},
        {MessageGroup::Pit2K, 0,
         "<color=clRed><b>PIT-2K, Poz.33.</b><br><color=clNavy>Kwota z poz.33 nie może "
         "przekroczyć kwoty z poz.32 (<link=popraw#%s#PIT2Ka#P33>POPRAW</link>, "
         "<link=PIT2Ka#P33>POKAŻ >>></link>)<br><br>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageText(c.group, c.index), c.text);
}

// The loop counts from 0 to Pit2K, so it reaches all groups only while the enumerators run without
// gaps and Pit2K is the last.
TEST(MessageTableTest, EveryMessageHasTheLinksOfItsShape) {
    for (int g = 0; g <= static_cast<int>(MessageGroup::Pit2K); ++g) {
        const auto group = static_cast<MessageGroup>(g);
        for (std::size_t i = 0; i < MessageRows(group).size(); ++i) {
            const MessageRow& m = MessageRows(group)[i];
            const std::string text = MessageText(group, static_cast<int>(i));
            // The order of the shape enumerators matters: those up to C carry the link that shows
            // the field, the later ones do not.
            const bool shows = m.shape <= MessageShape::C;
            // Two truth values are compared, so a link that appears where the shape has none fails
            // just like a missing one.
            EXPECT_EQ(text.find("<link=" + std::string(m.target) + ">POKAŻ >>></link>") !=
                          std::string::npos,
                      shows)
                << text;
            // The correcting link is tied to a single shape. Only its fixed beginning is searched
            // for, because the amount after it may be a placeholder or a constant.
            EXPECT_EQ(text.find("<link=popraw#") != std::string::npos, m.shape == MessageShape::B)
                << text;
            // The heading must open the text in each shape.
            EXPECT_TRUE(text.starts_with("<color=clRed><b>" + std::string(m.heading) + "</b>"));
        }
    }
}

TEST(MessageTableTest, FormatStepFillsValuesAndHalvesPercentSigns) {
    // Values go into the placeholders from left to right, and %% becomes %.
    EXPECT_EQ(FormatMessageText("6%% (%s) i (%s)", {"300", "450,5"}), "6% (300) i (450,5)");
    // A placeholder left without a value becomes empty text.
    EXPECT_EQ(FormatMessageText("(%s) (%s)", {"1"}), "(1) ()");
    // With no values and no pairs to halve, a lone percent sign passes through unchanged.
    EXPECT_EQ(FormatMessageText("bez zmian 100%", {}), "bez zmian 100%");
}

} // namespace
