#include "text/TextForms.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFormsTest, TrimmingDropsBlanksOrEveryControlCharacter) {
    EXPECT_EQ(TrimText(" \t1234,50\r\n"), "1234,50");
    EXPECT_EQ(TrimText("\x01 a b \x1f"), "a b");
    EXPECT_EQ(TrimText(" \r\n "), "");
    // An INI line keeps what is not a space or a tab.
    EXPECT_EQ(TrimmedBlanks(" \tP1 = x\r\t "), "P1 = x\r");
    // Polish letters are bytes above 0x7f and stay.
    EXPECT_EQ(TrimText(" Łódź "), "Łódź");
}

TEST(TextFormsTest, LetterCaseFoldsOnlyAsciiLetters) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"p6a", "P6A", true},   {"TKVBEdit", "tkvbedit", true},
        {"P6", "P6A", false},   {"P6A", "P6", false},
        {"", "", true},         {"żółw", "ŻÓŁW", false},
        {"p1-2", "P1-2", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SameText(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(UpperAscii("p107b ż"), "P107B ż");
    EXPECT_EQ(LowerAscii("HTTPS://X.PL"), "https://x.pl");
}

TEST(TextFormsTest, StartsWithSameTextComparesThePrefixOnly) {
    EXPECT_TRUE(StartsWithSameText("HTTPS://velunor.pl", "https://"));
    EXPECT_TRUE(StartsWithSameText("http://", "http://"));
    EXPECT_FALSE(StartsWithSameText("http:/", "http://"));
    EXPECT_FALSE(StartsWithSameText("file:///etc", "http://"));
}

} // namespace
