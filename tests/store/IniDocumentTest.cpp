#include "store/IniDocument.h"

#include <gtest/gtest.h>

namespace {

// Comments, blank lines, a line without "=", odd spacing, LF-only lines and no final newline.
const std::string kMessy = "; zestaw\r\n"
                           "junk before any section\r\n"
                           "[MAIN]\r\n"
                           "PIT=PIT37\r\n"
                           "  VER  =  06  \r\n"
                           "\r\n"
                           "; uwaga\n"
                           "[PIT37a]\n"
                           "no equals sign here\r\n"
                           "P9 = \"KOWALSKA\" \r\n"
                           "P10='ANNA'\r\n"
                           "P11=\"niedomknięty\r\n"
                           "\r\n"
                           "\r\n"
                           "[Last]\r\n"
                           "K=v";

TEST(IniDocumentTest, KeepsEveryByteWhenNothingIsWritten) {
    EXPECT_EQ(IniDocument(kMessy).bytes(), kMessy);
    EXPECT_EQ(IniDocument("").bytes(), "");
}

TEST(IniDocumentTest, ReadsValuesAsProfileFilesDo) {
    const IniDocument doc(kMessy);
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    } cases[] = {
        {"MAIN", "PIT", "PIT37"},
        {"main", "pit", "PIT37"},
        {"MAIN", "ver", "06"},
        {"pit37A", "p9", "KOWALSKA"},
        {"PIT37a", "P10", "ANNA"},
        {"PIT37a", "P11", "\"niedomknięty"},
        {"Last", "K", "v"},
        {"PIT37a", "no equals sign here", std::nullopt},
        {"PIT37a", "PIT", std::nullopt},
        {"Missing", "K", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc.value(c.section, c.key), c.expected) << c.section << "/" << c.key;
}

TEST(IniDocumentTest, ValuesAreReadUpTo2047Characters) {
    const std::string longValue(3000, 'a');
    const IniDocument doc("[S]\r\nK=" + longValue + "\r\n");
    EXPECT_EQ(doc.value("S", "K")->size(), 2047u);
}

TEST(IniDocumentTest, WritingChangesOnlyTheLineItMust) {
    IniDocument doc(kMessy);
    doc.setValue("pit37a", "p9", "NOWAK");
    doc.setValue("MAIN", "VER", "07");
    std::string expected = kMessy;
    expected.replace(expected.find("P9 = \"KOWALSKA\" "), 16, "P9 =NOWAK");
    expected.replace(expected.find("  VER  =  06  "), 14, "  VER  =07");
    EXPECT_EQ(doc.bytes(), expected);
}

TEST(IniDocumentTest, NewKeysGoAtTheEndOfTheirSectionBeforeBlankLines) {
    IniDocument doc(kMessy);
    doc.setValue("PIT37a", "P12", "X");
    doc.setValue("Last", "L", "w");
    doc.setValue("Nowa", "A", "1");
    std::string expected = kMessy;
    const std::string p11 = "P11=\"niedomknięty\r\n";
    expected.insert(expected.find(p11) + p11.size(), "P12=X\r\n");
    expected += "\r\nL=w\r\n[Nowa]\r\nA=1\r\n";
    EXPECT_EQ(doc.bytes(), expected);
}

TEST(IniDocumentTest, KeysAndSectionsOfAnyLetterCaseAreOne) {
    IniDocument doc;
    doc.setValue("PIT37a", "P6a", "[X]");
    doc.setValue("PIT37A", "P6A", "[  ]");
    EXPECT_EQ(doc.bytes(), "[PIT37a]\r\nP6a=[  ]\r\n");
    EXPECT_EQ(doc.value("pit37a", "p6a"), "[  ]");
}

TEST(IniDocumentTest, TheFirstSectionAndKeyOfANameCountWhateverTheOrderOfLookUps) {
    // [ŁÓDŹ] ŁÓDŹ=5 in Windows-1250, asked for as łódź.
    IniDocument doc("[A]\r\nK=1\r\nk=2\r\n[B]\r\nK=3\r\n[a]\r\nK=4\r\n"
                    "[\xA3\xD3"
                    "D\x8F]\r\n\xA3\xD3"
                    "D\x8F=5\r\n");
    const std::string lodz = "\xB3\xF3"
                             "d\x9F";
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(doc.value("b", "k"), "3");
        EXPECT_EQ(doc.value("a", "K"), "1");
        EXPECT_EQ(doc.value(lodz, lodz), "5");
    }
    doc.setValue("a", "k", "9");
    EXPECT_TRUE(doc.eraseSection("b"));
    EXPECT_EQ(doc.value("A", "K"), "9");
    EXPECT_EQ(doc.bytes(), "[A]\r\nK=9\r\nk=2\r\n[a]\r\nK=4\r\n[\xA3\xD3"
                           "D\x8F]\r\n\xA3\xD3"
                           "D\x8F=5\r\n");
}

TEST(IniDocumentTest, ErasingRemovesTheHeaderAndAllKeys) {
    IniDocument doc(kMessy);
    EXPECT_TRUE(doc.eraseSection("pit37a"));
    EXPECT_FALSE(doc.eraseSection("pit37a"));
    EXPECT_EQ(doc.value("PIT37a", "P10"), std::nullopt);
    EXPECT_EQ(doc.sectionNames(), (std::vector<std::string>{"MAIN", "Last"}));
}

TEST(IniDocumentTest, SectionWithoutKeysDoesNotCountAsHoldingKeys) {
    const IniDocument doc("[Empty]\r\n; only a comment\r\n\r\n[Full]\r\nA=\r\n[Empty]\r\nB=1\r\n");
    EXPECT_FALSE(doc.hasKeys("Empty"));
    EXPECT_TRUE(doc.hasKeys("full"));
    EXPECT_EQ(doc.sectionNames(), (std::vector<std::string>{"Empty", "Full"}));
}

} // namespace
