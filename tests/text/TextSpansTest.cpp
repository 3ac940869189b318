#include "text/TextSpans.h"

#include <gtest/gtest.h>

namespace {

TEST(TextSpansTest, RemoveSpansCutsEveryStretchFromKeyToTerminator) {
    struct Case {
        const char* key;
        const char* text;
        const char* terminator;
        const char* result;
    } cases[] = {
        {"(<link", "a (<link=x>P</link>, <link=y>Q</link>) b (<link=z>R</link>)c", "</link>)",
         "a  b c"},
        {"OnClick", "  OnClick = p1Click\n  Tag = 1\n  OnExit = x\n", "\n",
         "    Tag = 1\n  OnExit = x\n"},
        {"object Ed1: TKVBEdit", "A\nobject Ed1: TKVBEdit\n Left = 1\nend\nB", "end", "A\n\nB"},
        {"key", "bez klucza", "\n", "bez klucza"},
        {"x", "abc x bez końca", ";", "abc "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoveSpans(c.key, c.text, c.terminator), c.result) << c.text;
}

TEST(TextSpansTest, TextBetweenTakesWhatFollowsTheStartKey) {
    EXPECT_EQ(TextBetween("błędów):</b>", "x błędów):</b> 3<br>reszta<br>", "<br>"), " 3");
    EXPECT_EQ(TextBetween("[", "a[bc", "]"), "bc");
    EXPECT_EQ(TextBetween("<<", "bez klucza", ">"), "bez klucza");
}

} // namespace
