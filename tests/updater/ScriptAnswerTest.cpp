#include "updater/ScriptAnswer.h"
#include "updater/PlainFileName.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptAnswerTest, RefusesBlockErrorAndHtmlPages) {
    struct Case {
        const char* answer;
        bool refused;
    } cases[] = {{"BLOK", true},
                 {"ERROR", true},
                 {"<html><body>500</body></html>", true},
                 {"KVB|x|/html/|", true},
                 {"BLOKADA", false},
                 {"blok", false},
                 {"ERROR ", false},
                 {"KVB|www.velunor.pl|/pliki/|", false},
                 {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsRefusedAnswer(c.answer), c.refused) << c.answer;
}

TEST(ScriptAnswerTest, TheBaseIsServerAndPathAfterKvb) {
    struct Case {
        const char* answer;
        const char* base;
    } cases[] = {{"KVB|127.0.0.1:8080|/pliki/|", "127.0.0.1:8080/pliki/"},
                 {"OK\r\nKVB;www.velunor.pl|/a/b/|\r\n", "www.velunor.pl/a/b/"},
                 {"KVB|http://www.velunor.pl|/|", "http://www.velunor.pl/"},
                 {"KVB|host|", "host"},
                 {"KVB|host", "host"},
                 {"KVB", ""},
                 {"OK", ""},
                 {"kvb|host|/p/|", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(DownloadBase(c.answer), c.base) << c.answer;
}

TEST(PlainFileNameTest, OnlyBareNamesInTheProgramFolder) {
    struct Case {
        std::string name;
        bool plain;
    } cases[] = {{"velmain", true},
                 {"velmain.rar", true},
                 {"wersja.ini", true},
                 {"_velmain", true},
                 {"a b.txt", true},
                 {"zażółć.dat", true},
                 {"", false},
                 {".", false},
                 {"..", false},
                 {"../velmain", false},
                 {"a..b", false},
                 {"sub/velmain", false},
                 {"/etc/passwd", false},
                 {"..\\x", false},
                 {"a\\b", false},
                 {"a\nb", false},
                 {"a\tb", false},
                 {std::string("a\0b", 3), false},
                 {"a\x7f", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name;
}

} // namespace
