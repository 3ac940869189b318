#include "RunProgram.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

// Recalculating the lump-sum, capital and payer's forms through velcli, on copies of real sets.

namespace {

constexpr const char* kNote = "<color=clNavy>Uwaga: Program sprawdza obliczenia (np. zgodność z "
                              "limitami). Program nie sprawdza wszystkich danych (np. poprawność "
                              "daty).";

std::string errorHeader(int count) {
    return "<color=clRed><b>W formularzu występują błędy - liczba komunikatów (błędów):</b> " +
           std::to_string(count) + "<br>" + kNote + "<br>\n";
}

struct Expected {
    const char* key;
    const char* value;
};

class VelcliRecalcTest : public ::testing::Test {
protected:
    // A copy of the fixture set, so that the run may write to it.
    std::string copyOf(const std::string& fixture) {
        const std::string set = folder.file("1.ip6");
        WriteBytes(set, ReadBytes(TEST_DATA_FOLDER "/" + fixture));
        return set;
    }

    ProgramResult velcli(const std::vector<std::string>& args) {
        return RunProgram(VELCLI_PROGRAM, args);
    }

    void expectFields(const std::string& set, const std::string& section,
                      const std::vector<Expected>& expected) {
        for (const auto& e : expected)
            EXPECT_EQ(velcli({"get", set, section, e.key}).out, std::string(e.value) + "\n")
                << e.key;
    }

    TempFolder folder;
};

TEST_F(VelcliRecalcTest, Pit28SpreadsTheDeductionsAndChecksTheOnePercent) {
    const std::string set = copyOf("pit28-nowak.ip6");
    auto r = velcli({"recalc", set, "PIT28a"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, errorHeader(1) +
                         "<color=clRed><b>PIT-28, Poz.103. Kwota 1 procent zmniejszenia z tytułu "
                         "wpłaty na rzecz organizacji pożytku publicznego</b><br><color=clNavy>"
                         "Kwota z poz.103 nie może przekroczyć 1 procenta kwoty z poz.102 "
                         "(<link=popraw#55,3#PIT28c#P103>POPRAW</link>, <link=PIT28c#P103>POKAŻ "
                         ">>></link>)<br><br>\n");
    expectFields(set, "PIT28a",
                 {{"P7", "JÓZEF"},
                  {"P52", "88,89"},
                  {"P57", "11,11"},
                  {"P71", "4200,40"},
                  {"P74", "3733,74"},
                  {"P78", "466,66"},
                  {"P85", "7533"},
                  {"P93", "414,32"},
                  {"P81", "60266"},
                  {"P86", "67799"},
                  {"P89", "5122,61"},
                  {"P102", "5537,00"},
                  {"P103", "60,00"},
                  {"P104", "5477,00"},
                  {"P122", "851"},
                  {"P109", "1477,00"},
                  {"P110", "0,00"}});

    r = velcli({"recalc", set, "PIT28Ba"});
    EXPECT_EQ(r.out, std::string("<color=clNavy><b>Brak komunikatów dotyczących bieżącego "
                                 "formularza</b><br>") +
                         kNote + "\n");
    expectFields(set, "PIT28Ba",
                 {{"P7", "SPÓŁKA CYWILNA \"ŻAGIEL\""}, {"P36", "333,30"}, {"P91", "333,30"}});
}

TEST_F(VelcliRecalcTest, Pit38TaxesTheProfitAtTheEnteredRate) {
    const std::string set = copyOf("pit38-wisniewski.ip6");
    const auto r = velcli({"recalc", "--plain", set, "PIT38a"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Brak komunikatów dotyczących bieżącego formularza\nUwaga: Program sprawdza "
                     "obliczenia (np. zgodność z limitami). Program nie sprawdza wszystkich "
                     "danych (np. poprawność daty).\n");
    expectFields(set, "PIT38a",
                 {{"P23", "26200,40"},
                  {"P24", "18300,10"},
                  {"P25", "7900,30"},
                  {"P26", "0,00"},
                  {"P28", "7400,00"},
                  {"P30", "1406,00"},
                  {"P33", "1286,00"},
                  {"P34", "0,00"},
                  {"P37", "1286,00"},
                  {"P38", "0,00"}});
}

// A gain from abroad and a loss exclude each other in PIT-38 whichever program stores them: the
// value stored last, when above 0, makes the other 0,00 before the form is computed again.
TEST_F(VelcliRecalcTest, Pit38KeepsTheGainFromAbroadAndTheLossApart) {
    const std::string set = copyOf("pit38-wisniewski.ip6");
    struct Step {
        const char* key;
        const char* value;
        std::vector<Expected> expected;
    } steps[] = {
        {"P36", "500,00", {{"P35", "0,00"}, {"P36", "500,00"}, {"P37", "786,00"}}},
        {"P35", "100", {{"P35", "100"}, {"P36", "0,00"}, {"P37", "1386,00"}}},
        {"P36", "200,00", {{"P35", "0,00"}, {"P36", "200,00"}, {"P37", "1086,00"}}},
        {"P35", "0", {{"P35", "0"}, {"P36", "200,00"}, {"P37", "1086,00"}}},
    };
    for (const Step& step : steps) {
        const auto stored = velcli({"set", set, "PIT38a", step.key, step.value});
        ASSERT_EQ(stored.exitCode, 0) << stored.err;
        const auto r = velcli({"recalc", "--plain", set, "PIT38a"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        SCOPED_TRACE(std::string(step.key) + "=" + step.value);
        expectFields(set, "PIT38a", step.expected);
    }
}

TEST_F(VelcliRecalcTest, Pit40LimitsTheDeductionsFromTheTax) {
    const std::string set = copyOf("pit40-zielinska.ip6");
    const auto r = velcli({"recalc", set, "PIT40a"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, errorHeader(1) +
                         "<color=clRed><b>PIT-40, Poz.76 i 78. Odliczenia od podatku</b><br>"
                         "<color=clNavy>Suma odliczeń z poz.76 i 78 nie może przekroczyć kwoty z "
                         "poz.74 (<link=popraw#4388,52#PIT40c#P78>POPRAW</link>, "
                         "<link=PIT40c#P78>POKAŻ >>></link>)<br><br>\n");
    expectFields(set, "PIT40a",
                 {{"P8", "ZIELIŃSKA"},
                  {"P38", "46665,72"},
                  {"P65", "47165,72"},
                  {"P66", "4100"},
                  {"P71", "40666,00"},
                  {"P72", "7597,08"},
                  {"P74", "7597,08"},
                  {"P79", "0,00"},
                  {"P80", "0,00"},
                  {"P81", "4100,00"}});
}

TEST_F(VelcliRecalcTest, CheckingTheWholeReturnRunsEveryFormOfTheSet) {
    const std::string set = copyOf("pit28-nowak.ip6");
    const auto r = velcli({"check", "--plain", set});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "W zeznaniu występują błędy - liczba komunikatów (błędów): 1");
    expectFields(set, "PIT28a", {{"P104", "5477,00"}});
    expectFields(set, "PIT28Ba", {{"P36", "333,30"}});
}

} // namespace
