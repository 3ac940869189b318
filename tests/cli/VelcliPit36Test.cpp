#include "RunProgram.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

// PIT-36 and PIT-36L sets calculated end to end by velcli on real files.

namespace {

ProgramResult velcli(const std::vector<std::string>& args) {
    return RunProgram(VELCLI_PROGRAM, args);
}

constexpr const char* kNote = "Uwaga: Program sprawdza obliczenia (np. zgodność z limitami). "
                              "Program nie sprawdza wszystkich danych (np. poprawność daty).";

class VelcliPit36Test : public ::testing::Test {
protected:
    std::string get(const std::string& section, const std::string& key) {
        return velcli({"get", set, section, key}).out;
    }

    TempFolder folder;
    std::string set = folder.file("1.ip6");
};

// ŻÓŁKIEWSKA in Windows-1250.
const std::string kSurname = "\xAF\xD3\xA3KIEWSKA";

TEST_F(VelcliPit36Test, JointReturnWithForeignIncomeAndDeductionsAboveTheTax) {
    WriteBytes(set,
               "[MAIN]\r\nPIT=PIT36\r\nVER=06\r\n[PIT36a]\r\nP6B=[X]\r\nP8A=[X]\r\nP9=" + kSurname +
                   "\r\nP39=40000\r\nP82=20000\r\nP160=10000\r\nP161=6000\r\nP168=300\r\n"
                   "P169=200\r\nP170=8800\r\nP171=1500\r\n");
    const auto r = velcli({"recalc", set, "PIT36a"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "<color=clRed><b>W formularzu występują błędy - liczba komunikatów (błędów):</b> "
              "2<br><color=clNavy>" +
                  std::string(kNote) +
                  "<br>\n"
                  "<color=clRed><b>PIT-36, Poz.170 i 171. Odliczenia od podatku - wykazane w "
                  "załączniku PIT/O</b><br><color=clNavy>Suma odliczanych kwot nie może "
                  "przekroczyć podatku z poz.167 pomniejszonego o kwoty z poz.168 i 169. "
                  "(<link=popraw#8734#PIT36d#P170>POPRAW</link>, <link=PIT36d#P170>POKAŻ "
                  ">>></link>)<br><br>\n"
                  "<color=clRed><b>PIT-36, I. ODLICZENIA OD PODATKU</b><br><color=clNavy>Suma "
                  "odliczeń nie może przekroczyć kwoty podatku wykazanej w poz.167. "
                  "(<link=PIT36d#P168>POKAŻ >>></link>)<br><br>\n");
    EXPECT_NE(ReadBytes(set).find("P21=" + kSurname + "\r\n"), std::string::npos);
    struct Case {
        const char* key;
        const char* value;
    } cases[] = {{"P21", "ŻÓŁKIEWSKA"}, {"P159", "60000,00"}, {"P162", "30000"},
                 {"P163", "10734,00"},  {"P167", "10734,00"}, {"P175", "0,00"}};
    for (const auto& c : cases)
        EXPECT_EQ(get("PIT36a", c.key), std::string(c.value) + "\n") << c.key;
}

TEST_F(VelcliPit36Test, WholeReturnCheckCalculatesPit36) {
    WriteBytes(set, "[MAIN]\r\nPIT=PIT36\r\n[PIT36a]\r\nP39=100\r\nP133=150\r\n");
    const auto r = velcli({"check", "--plain", set});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "W zeznaniu występują błędy - liczba komunikatów (błędów): 6");
    for (const char* heading :
         {"PIT-36, Poz.6.", "PIT-36, Poz.8.", "PIT-36, Poz.133.", "PIT-36, Poz.135.",
          "PIT-36, Poz.137.", "PIT-36, F. ODLICZENIA OD DOCHODU / ZWOLNIENIE"})
        EXPECT_NE(r.out.find(heading), std::string::npos) << heading;
    EXPECT_EQ(get("PIT36a", "P135"), "-50,00\n");
}

TEST_F(VelcliPit36Test, WholeReturnCheckReportsAnAmountThatNoLongerMatchesItsAttachment) {
    WriteBytes(set, "[MAIN]\r\nPIT=PIT36\r\n[PIT36a]\r\nP6A=[X]\r\nP8A=[X]\r\nP39=10000\r\n"
                    "P137=1760,00\r\n[PITOa]\r\nP4=1\r\nP15=2060,00\r\nP26=2060,00\r\n");
    const auto r = velcli({"check", "--plain", set});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("PIT-36, Poz.137. Kwota z załącznika\nKwota w poz.137 (1760,00) różni "
                         "się od kwoty z PIT/O poz.26 (2060,00). Należy przenieść aktualną kwotę "
                         "(znacznik „i” przy poz.137) albo poprawić załącznik."),
              std::string::npos)
        << r.out;

    velcli({"set", set, "PIT36a", "P137", "2060,00"});
    const auto fixed = velcli({"check", "--plain", set});
    EXPECT_EQ(fixed.out.find("Poz.137"), std::string::npos) << fixed.out;
}

TEST_F(VelcliPit36Test, RecalcCountsTheAttachmentsOfTheSet) {
    WriteBytes(set, "[MAIN]\r\nPIT=PIT36\r\n[PIT36a]\r\nP6B=[X]\r\nP193=0\r\n"
                    "[PITBa]\r\nP1=1\r\n[PITBa_1]\r\nP1=2\r\n[PITDa]\r\nP1=1\r\n"
                    "[PITMa]\r\nP1=1\r\n[PITMa_M]\r\nP1=2\r\n[PITOa]\r\nP4=1\r\n"
                    "[PITOa_1]\r\nP4=2\r\n[PITOa_2]\r\nP4=3\r\n[PITXa_M]\r\nP1=2\r\n"
                    "[PITZGa]\r\nP1=1\r\n[PIT2Ka]\r\nP1=1\r\n");
    const auto r = velcli({"recalc", set, "PIT36a"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    struct Case {
        const char* key;
        const char* count;
    } cases[] = {{"P193", "2"}, {"P194", "1"}, {"P195", "1"}, {"P196", "1"}, {"P197", "3"},
                 {"P198", "0"}, {"P199", "1"}, {"P200", "0"}, {"P201", "1"}, {"P202", "1"}};
    for (const auto& c : cases)
        EXPECT_EQ(get("PIT36a", c.key), std::string(c.count) + "\n") << c.key;
}

const std::string kPit36L = "[MAIN]\r\nPIT=PIT36L\r\nVER=06\r\n[PIT36La]\r\nP1=1234563218\r\n"
                            "P6A=[X]\r\nP56=10000\r\nP66=50\r\nP70=1000,01\r\nP72=400,03\r\n";
const std::string kPitBs = "[PITBa]\r\nP1=1234563218\r\nP10=2000\r\nP11=500\r\n"
                           "[PITBa_1]\r\nP1=5555555555\r\nP10=9000\r\n";
const std::string kPitZ = "[PITZa]\r\nP32=1000\r\nP33=200\r\nP34=800\r\nP35=0\r\n";

TEST_F(VelcliPit36Test, Pit36LTakesPartnershipsAndTheTaxpayersPitB) {
    WriteBytes(set, kPit36L + kPitBs);
    const auto r = velcli({"recalc", "--plain", set, "PIT36La"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "Brak komunikatów dotyczących bieżącego formularza\n" + std::string(kNote) + "\n");
    struct Case {
        const char* key;
        const char* value;
    } cases[] = {{"P71", "500,01"},   {"P98", "12500,01"}, {"P99", "700,02"},  {"P100", "11799,99"},
                 {"P24", "11799,99"}, {"P35", "11800,00"}, {"P36", "2242,00"}, {"P43", "2242,00"}};
    for (const auto& c : cases)
        EXPECT_EQ(get("PIT36La", c.key), std::string(c.value) + "\n") << c.key;
    const std::string after = ReadBytes(set);
    EXPECT_EQ(after.substr(after.size() - kPitBs.size()), kPitBs) << "the attachments stay";
}

TEST_F(VelcliPit36Test, Pit36LCopiesPitZIntoPartDAndAsksForTheStatement) {
    WriteBytes(set, kPit36L + kPitBs + kPitZ);
    const auto r = velcli({"recalc", "--plain", set, "PIT36La"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "W formularzu występują błędy - liczba komunikatów (błędów): 1\n" +
                         std::string(kNote) +
                         "\n\nPIT-36L, Poz.20. Darowizny, o których mowa w art.26 ust.1 pkt 9 "
                         "ustawy wykazanym w poz.4 dokonuje doliczenia na podstawie art.44 "
                         "ust.7f ustawy.\nW przypadku wypełnienia PIT/Z, należy zaznaczyć "
                         "poz.20\n\n\n");
    EXPECT_EQ(get("PIT36La", "P22"), "1000,00\n");
    EXPECT_EQ(get("PIT36La", "P24"), "800,00\n");
    EXPECT_EQ(get("PIT36La", "P36"), "152,00\n");
}

} // namespace
