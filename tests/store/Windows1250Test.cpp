#include "store/Windows1250.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1250Test, EveryByteDecodesAndEncodesBackUnchanged) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Windows1250::fromUtf8(Windows1250::toUtf8(all)), all);
}

TEST(Windows1250Test, PolishLettersHaveTheirCodePageBytes) {
    const std::string utf8 = "ĄĆĘŁŃÓŚŹŻąćęłńóśźż€„”";
    const std::string bytes = "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF\xB9\xE6\xEA\xB3\xF1\xF3\x9C"
                              "\x9F\xBF\x80\x84\x94";
    EXPECT_EQ(Windows1250::fromUtf8(utf8), bytes);
    EXPECT_EQ(Windows1250::toUtf8(bytes), utf8);
}

TEST(Windows1250Test, RefusesWhatTheCodePageCannotHoldAndNamesIt) {
    struct Case {
        std::string text;
        std::string offending;
    } cases[] = {{"Łódź ✓", "✓"}, {"Straße 日本", "日"}, {"ok \xC3", "\xC3"}, {"\xFF", "\xFF"}};
    for (const auto& c : cases) {
        std::string offending;
        EXPECT_EQ(Windows1250::fromUtf8(c.text, &offending), std::nullopt) << c.text;
        EXPECT_EQ(offending, c.offending);
    }
}

TEST(Windows1250Test, FoldsCaseOfPolishLetters) {
    const auto upper = *Windows1250::fromUtf8("ZAŻÓŁĆ GĘŚLĄ JAŹŃ P6A ×");
    EXPECT_EQ(Windows1250::toUtf8(Windows1250::foldCase(upper)), "zażółć gęślą jaźń p6a ×");
}

} // namespace
