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

const std::string kJointPit37 = "[MAIN]\r\nPIT=PIT37\r\nVER=06\r\n[PIT37a]\r\nP6B=[X]\r\n"
                                "P8A=[X]\r\nP9=KOWALSKA\r\nP33=30000\r\nP60=20001,49\r\n"
                                "P111=100\r\n";

TEST_F(VelcliTest, RecalcCommitsTheResultsAndPrintsTheMessageList) {
    WriteBytes(set, kJointPit37);
    const auto r = velcli({"recalc", set, "PIT37a"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "<color=clRed><b>W formularzu występują błędy - liczba komunikatów (błędów):</b> "
              "1<br><color=clNavy>Uwaga: Program sprawdza obliczenia (np. zgodność z limitami). "
              "Program nie sprawdza wszystkich danych (np. poprawność daty).<br>\n"
              "<color=clRed><b>PIT-37, Poz.111. Kwota 1 procent zmniejszenia z tytułu wpłaty na "
              "rzecz organizacji pożytku publicznego</b><br><color=clNavy>Kwota z poz.111 nie "
              "może przekroczyć 1 procenta kwoty z poz.110 (<link=popraw#84,4#PIT37c#P111>"
              "POPRAW</link>, <link=PIT37c#P111>POKAŻ >>></link>)<br><br>\n");
    struct Case {
        const char* key;
        const char* value;
    } cases[] = {{"P21", "KOWALSKA"}, {"P98", "25001"},    {"P99", "8440,22"},
                 {"P110", "8440,00"}, {"P112", "8340,00"}, {"P114", "8340,00"}};
    for (const auto& c : cases)
        EXPECT_EQ(velcli({"get", set, "PIT37a", c.key}).out, std::string(c.value) + "\n");
}

TEST_F(VelcliTest, PlainTextDropsTheMarkUp) {
    WriteBytes(set, kJointPit37);
    auto r = velcli({"recalc", "--plain", set, "PIT37a"});
    EXPECT_EQ(r.out, "W formularzu występują błędy - liczba komunikatów (błędów): 1\n"
                     "Uwaga: Program sprawdza obliczenia (np. zgodność z limitami). Program nie "
                     "sprawdza wszystkich danych (np. poprawność daty).\n\n"
                     "PIT-37, Poz.111. Kwota 1 procent zmniejszenia z tytułu wpłaty na rzecz "
                     "organizacji pożytku publicznego\n"
                     "Kwota z poz.111 nie może przekroczyć 1 procenta kwoty z poz.110\n\n\n");
    velcli({"set", set, "PIT37a", "P111", "84,49"});
    r = velcli({"check", set, "--plain"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "W wypełnionych formularzach (deklaracji głównej i załącznikach) nie "
                     "występują błędy\nUwaga: Program sprawdza obliczenia (np. zgodność z "
                     "limitami). Program nie sprawdza wszystkich danych (np. poprawność daty).\n");
    EXPECT_EQ(velcli({"get", set, "PIT37a", "P111"}).out, "84,40\n");
}

// A value that paper would cut even at the smallest print size is one of the check's messages.
TEST_F(VelcliTest, CheckNamesAValueTooLongForPaper) {
    WriteBytes(set, "[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\nP6a=[X]\r\nP8a=[X]\r\n");
    velcli({"set", set, "PIT37a", "P16", "KĘDZIERZYN-KOŹLE, UL. PIŁSUDSKIEGO 123A"});
    velcli({"set", set, "PIT37a", "P15", "ALEJA MARSZAŁKA JÓZEFA PIŁSUDSKIEGO"});
    const auto r = velcli({"check", "--plain", set});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("PIT-37, Poz.16. Tekst za długi do wydruku\n„KĘDZIERZYN-KOŹLE, UL. "
                         "PIŁSUDSKIEGO 123A” nie mieści się w polu nawet najmniejszym pismem"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("Poz.15."), std::string::npos) << r.out;
}

TEST_F(VelcliTest, CheckCollectsTheMessagesOfADeclarationWithEveryAttachment) {
    // PIT-37 with PIT/D, two PIT/O and PIT-2K, each attachment breaking its limits.
    WriteBytes(set, ReadBytes(TEST_DATA_FOLDER "/pit37-attachments.ip6"));
    const auto r = velcli({"check", set});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "<color=clRed><b>W zeznaniu występują błędy - liczba komunikatów (błędów):</b> 5<br>"
              "<color=clNavy>Uwaga: Program sprawdza obliczenia (np. zgodność z limitami). "
              "Program nie sprawdza wszystkich danych (np. poprawność daty).<br>"
              "<color=clRed><b>PIT/D, Poz.29. Kwota wydatków przypadająca do odliczenia od "
              "przychodu w PIT-28</b><br><color=clNavy>Kwota z poz.29 nie może przekroczyć kwoty "
              "z poz.28 <br><br>\r\n"
              "<color=clRed><b>PIT/D, Poz.31 i 32. Kwota wydatków mieszkaniowych - do odliczenia "
              "od przychodu w PIT-28</b><br><color=clNavy>Suma kwot z poz.31 i 32 musi być równa "
              "kwocie z poz.29 <br><br>"
              "<color=clRed><b>PIT/O, Poz.11 i/lub 13. Darowizny, o których mowa w art.26 ust.1 "
              "pkt 9 ustawy oraz darowizny wynikające z odrębnych ustaw</b><br><color=clNavy>Suma "
              "kwot z części D. wszystkich załączników PIT/O (450,00) jest różna <br>od sumy kwot "
              "wykazanych w poz.11 i 13 (600,01) załącznika nr 1 <br><br>\r\n"
              "<color=clRed><b>PIT/O, Poz.11. Darowizny, o których mowa w art.26 ust.1 pkt 9 "
              "ustawy</b><br><color=clNavy>Kwota z poz.11 nie może przekroczyć 6% kwoty z poz.89 "
              "zeznania PIT-37 <br><br>"
              "<color=clRed><b>PIT-2K, Poz.33.</b><br><color=clNavy>Kwota z poz.33 nie może "
              "przekroczyć kwoty z poz.32 <br><br>\n");
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {{"PIT37a", "P89", "10000,00"}, {"PITDa", "P30", "-200,00"},
                 {"PITOa", "P26", "600,01"},    {"PITOa_1", "P26", "(brak)"},
                 {"PITOa_1", "P48", "150"},     {"PIT2Ka", "P33", "1500"}};
    for (const auto& c : cases)
        EXPECT_EQ(velcli({"get", set, c.section, c.key, "(brak)"}).out, std::string(c.value) + "\n")
            << c.section << " " << c.key;
}

TEST_F(VelcliTest, RecalcRefusesFormsWithoutACalculationOrMissingFromTheSet) {
    WriteBytes(set, kJointPit37 + "[PITOa]\r\nP4=1\r\n");
    auto r = velcli({"recalc", set, "MAIN"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "Formularz sekcji MAIN nie ma obliczeń.\n");
    r = velcli({"recalc", folder.file("2.ip6"), "PIT37a"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "W zestawie " + folder.file("2.ip6") + " nie ma formularza PIT37a.\n");
    EXPECT_EQ(ReadBytes(set), kJointPit37 + "[PITOa]\r\nP4=1\r\n");
}

// Several sets in one run: each is checked on its own and printed under its name, as a run for it
// alone prints it; one that cannot be checked fails the run without stopping the others.
TEST_F(VelcliTest, CheckTakesSeveralSetsEachUnderItsName) {
    const std::string second = folder.file("2.ip6");
    const std::string missing = folder.file("3.ip6");
    WriteBytes(set, "[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\nP6A=[X]\r\nP8A=[X]\r\nP33=100\r\n");
    WriteBytes(second, "[MAIN]\r\nPIT=PIT36\r\n[PIT36a]\r\nP8A=[X]\r\n");
    const auto first = velcli({"check", "--plain", set});
    const auto alone = velcli({"check", "--plain", second});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    EXPECT_NE(first.out, alone.out);

    const auto both = velcli({"check", "--plain", set, second, missing});
    EXPECT_EQ(both.exitCode, 1);
    EXPECT_EQ(both.out, "Zestaw " + set + ":\n" + first.out + "Zestaw " + second + ":\n" +
                            alone.out + "Zestaw " + missing + ":\n");
    EXPECT_NE(both.err.find(missing), std::string::npos) << both.err;
}

TEST_F(VelcliTest, UsageErrorsExitWith2AndShowTheUsage) {
    const std::vector<std::vector<std::string>> cases = {{},
                                                         {"get", set, "MAIN"},
                                                         {"set", set, "MAIN", "PIT"},
                                                         {"get", set, "A", "B", "C", "D"},
                                                         {"recount", set},
                                                         {"check"},
                                                         {"recalc", set},
                                                         {"check", "--plain"}};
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
    EXPECT_EQ(r.err, "Nie można zapisać pliku " + set + ": brak prawa zapisu.\n");
    EXPECT_EQ(ReadBytes(set), "[MAIN]\r\nPIT=PIT37\r\n");
}

} // namespace
