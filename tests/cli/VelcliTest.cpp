#include "RunProgram.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

ProgramResult velcli(const std::vector<std::string>& args) {
    return RunProgram(VELCLI_PROGRAM, args);
}

class VelcliTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string set = folder.file("1.ip6");
};

TEST_F(VelcliTest, SetThenGetRoundTripsPolishText) {
    auto r = velcli({"set", set, "PIT37a", "P9", "ŻÓŁKIEWSKA"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadBytes(set), "[PIT37a]\r\nP9=\xAF\xD3\xA3KIEWSKA\r\n");
    r = velcli({"get", set, "pit37a", "p9"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "ŻÓŁKIEWSKA\n");
}

TEST_F(VelcliTest, GetReadsASetWrittenElsewhere) {
    const std::string fixture = TEST_DATA_FOLDER "/pit37-kowalska.ip6";
    struct Case {
        const char* section;
        const char* key;
        const char* out;
    } cases[] = {{"MAIN", "PIT", "PIT37\n"},
                 {"pit37a", "p9", "ŻÓŁKIEWSKA\n"},
                 {"PIT37a", "P58", "1234,50\n"},
                 {"PIT37a", "P6b", "[  ]\n"}};
    for (const auto& c : cases)
        EXPECT_EQ(velcli({"get", fixture, c.section, c.key}).out, c.out) << c.key;
}

TEST_F(VelcliTest, GetPrintsTheDefaultForWhatIsMissing) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"get", set, "MAIN", "PIT"}, "\n"},
        {{"get", set, "MAIN", "PIT", "brak"}, "brak\n"},
        {{"get", folder.file("nie/ma/takiego.ip6"), "MAIN", "PIT", "0,00"}, "0,00\n"},
    };
    for (const auto& c : cases) {
        const auto r = velcli(c.args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, c.out);
    }
}

TEST_F(VelcliTest, UsageErrorsExitWith2AndShowTheUsage) {
    const std::vector<std::vector<std::string>> cases = {{},
                                                         {"get", set, "MAIN"},
                                                         {"set", set, "MAIN", "PIT"},
                                                         {"get", set, "A", "B", "C", "D"},
                                                         {"recount", set}};
    for (const auto& args : cases) {
        const auto r = velcli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("Użycie:"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
    const auto help = velcli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("velcli get PLIK SEKCJA KLUCZ"), std::string::npos);
}

TEST_F(VelcliTest, FailuresExitWith1AndSayWhy) {
    velcli({"set", set, "MAIN", "PIT", "PIT37"});
    auto r = velcli({"set", set, "MAIN", "P9", "✓"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Nie można zapisać pola P9"), std::string::npos) << r.err;

    ::chmod(set.c_str(), 0444);
    r = velcli({"set", set, "MAIN", "VER", "06"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "Unable to write to " + set + "\n");
    EXPECT_EQ(ReadBytes(set), "[MAIN]\r\nPIT=PIT37\r\n");
}

} // namespace
