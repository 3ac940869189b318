#include "updater/TIOFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

const std::string kDigest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

TEST(TIOFileTest, ReadsEveryLineFormat) {
    struct Case {
        std::string line;
        TZbiorInfo entry;
    } cases[] = {
        {"velmain;12;;velmain.rar", {"velmain", "12", "", "velmain.rar", ""}},
        {"velmain;12;;velmain.rar;", {"velmain", "12", "", "velmain.rar", ""}},
        {"wersja.ini;3", {"wersja.ini", "3", "", "", ""}},
        {"wersja.ini;3;", {"wersja.ini", "3", "", "", ""}},
        {"wersja.ini", {"wersja.ini", "", "", "", ""}},
        {"a;;;", {"a", "", "", "", ""}},
        {"a;1;PX;b.rar", {"a", "1", "P", "b.rar", ""}},
        {"a;1;;b.rar;" + kDigest, {"a", "1", "", "b.rar", kDigest}},
        {"a;1;;;" + kDigest + ";", {"a", "1", "", "", kDigest}},
        {"a b;x y", {"a b", "x y", "", "", ""}},
    };
    for (const auto& c : cases) {
        TIOFile list;
        list.parse(c.line + "\r\n");
        ASSERT_EQ(list.entries().size(), 1u) << c.line;
        const auto& e = list.entries()[0];
        EXPECT_EQ(e.name, c.entry.name) << c.line;
        EXPECT_EQ(e.version, c.entry.version) << c.line;
        EXPECT_EQ(e.mark, c.entry.mark) << c.line;
        EXPECT_EQ(e.archive, c.entry.archive) << c.line;
        EXPECT_EQ(e.digest, c.entry.digest) << c.line;
    }
}

TEST(TIOFileTest, TakesLinesEndedEitherWayAndSkipsBlankOnes) {
    TIOFile list;
    list.parse("a;1\r\n\r\nb;2\n\nc;3");
    ASSERT_EQ(list.entries().size(), 3u);
    EXPECT_EQ(list.entries()[0].version, "1");
    EXPECT_EQ(list.entries()[1].name, "b");
    EXPECT_EQ(list.entries()[2].version, "3");
}

TEST(TIOFileTest, WritesNameAndVersionWithCrLf) {
    TIOFile list;
    list.parse("velmain;12;P;velmain.rar\nwersja.ini;3;;;" + kDigest + "\n");
    EXPECT_EQ(list.text(), "velmain;12\r\nwersja.ini;3\r\n");

    TempFolder folder;
    ASSERT_TRUE(list.save(folder.file("data041.dat")));
    EXPECT_EQ(ReadBytes(folder.file("data041.dat")), "velmain;12\r\nwersja.ini;3\r\n");
    TIOFile again;
    again.load(folder.file("data041.dat"));
    EXPECT_EQ(again.text(), list.text());
}

TEST(TIOFileTest, AMissingFileIsAnEmptyList) {
    TempFolder folder;
    TIOFile list;
    list.parse("a;1\n");
    list.load(folder.file("data041.dat"));
    EXPECT_TRUE(list.entries().empty());
}

TEST(TIOFileTest, FindOrAddAppendsOnlyNewNames) {
    TIOFile list;
    list.parse("a;1\nb;2\n");
    list.findOrAdd("b").version = "5";
    list.findOrAdd("c").version = "7";
    EXPECT_EQ(list.text(), "a;1\r\nb;5\r\nc;7\r\n");
}

TEST(TIOFileTest, ANameListedTwiceIsFoundByItsFirstEntryAlsoAfterRemovals) {
    TIOFile list;
    list.parse("a;1\nb;2\na;3\nc;4\n");
    EXPECT_EQ(list.find("a")->version, "1");
    list.removeIf([](const TZbiorInfo& entry) { return entry.version == "1"; });
    EXPECT_EQ(list.find("a")->version, "3");
    EXPECT_EQ(list.find("c")->version, "4");
    EXPECT_EQ(list.find("d"), nullptr);
    list.findOrAdd("a").version = "5";
    EXPECT_EQ(list.text(), "b;2\r\na;5\r\nc;4\r\n");
}

TEST(TIOFileTest, VersionsAreWholeNumbersOrMinusOne) {
    struct Case {
        const char* text;
        int number;
    } cases[] = {{"5", 5},
                 {"12", 12},
                 {"0", 0},
                 {"-3", -3},
                 {"", -1},
                 {"abc", -1},
                 {"5a", -1},
                 {" 5", -1},
                 {"1.2", -1},
                 {"1,2", -1},
                 {"+", -1},
                 {"99999999999", -1},
                 {"2147483647", 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(VersionNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(TIOFileTest, DownloadsWhatIsNewerOrMissing) {
    struct Case {
        const char* local;
        const char* server;
        bool download;
    } cases[] = {
        {"velmain;5", "velmain;5", false},   {"velmain;5", "velmain;6", true},
        {"velmain;5", "velmain;4", false},   {"", "velmain;5", true},
        {"wersja.ini;5", "velmain;1", true}, {"Velmain;5", "velmain;5", true},
        {"velmain;abc", "velmain;0", true},  {"velmain;abc", "velmain;-1", false},
        {"velmain;7", "velmain;x", false},   {"velmain;5", "velmain;05", false},
    };
    for (const auto& c : cases) {
        TIOFile local;
        TIOFile server;
        local.parse(c.local);
        server.parse(c.server);
        EXPECT_EQ(NeedsDownload(local, server.entries()[0]), c.download)
            << c.local << " / " << c.server;
    }
}

} // namespace
