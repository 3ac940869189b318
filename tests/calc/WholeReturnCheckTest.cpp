#include "calc/WholeReturnCheck.h"
#include "DataSetFixture.h"

namespace {

class WholeReturnCheckTest : public DataSetFixture {
protected:
    void openPit37(const std::string& pit37) {
        writeSet("[MAIN]\r\nPIT=PIT37\r\nVER=06\r\n[PIT37a]\r\n" + pit37);
        SetDeclarationKind(Declaration::PIT37);
    }
};

const std::string kNote = "<color=clNavy>Uwaga: Program sprawdza obliczenia (np. zgodność z "
                          "limitami). Program nie sprawdza wszystkich danych (np. poprawność "
                          "daty).";

TEST_F(WholeReturnCheckTest, SetWithoutErrorsSaysSo) {
    openPit37("P6A=[X]\r\nP8A=[X]\r\nP33=1000\r\n");
    EXPECT_EQ(CheckWholeReturn(), "<color=clNavy><b>W wypełnionych formularzach (deklaracji "
                                  "głównej i załącznikach) nie występują błędy</b><br>" +
                                      kNote);
    EXPECT_EQ(ReadField("P35", "", "PIT37a"), "1000,00") << "the forms are recomputed";
}

TEST_F(WholeReturnCheckTest, ErrorsAreCountedAndCollectedWithoutLinks) {
    openPit37("P33=100\r\nP87=200\r\n");
    EXPECT_EQ(CheckWholeReturn(),
              "<color=clRed><b>W zeznaniu występują błędy - liczba komunikatów (błędów):</b> "
              "5<br>" +
                  kNote +
                  "<br><color=clRed><b>PIT-37, Poz.6. Wybór sposobu opodatkowania (zaznaczyć "
                  "właściwy kwadrat)</b> <color=clNavy><br><br>\r\n"
                  "<color=clRed><b>PIT-37, Poz.8. Cel złożenia formularza (zaznaczyć właściwy "
                  "kwadrat)</b> <color=clNavy><br><br>\r\n"
                  "<color=clRed><b>PIT-37, Poz.87. Składki na ubezpieczenia społeczne</b><br>"
                  "<color=clNavy>Odliczenie podatnika nie może przekroczyć kwoty z poz.58. "
                  "<br><br>\r\n"
                  "<color=clRed><b>PIT-37, Poz.91. Odliczenia od dochodu - wykazane w "
                  "załączniku PIT/O</b><br><color=clNavy>Odliczenie podatnika nie może "
                  "przekroczyć kwoty z poz.89. <br><br>\r\n"
                  "<color=clRed><b>PIT-37, Poz.93. Odsetki od kredytu (pożyczki) mieszkaniowego "
                  "- wykazane w części B.1 załącznika PIT/D</b><br><color=clNavy>Kwota z poz.93 "
                  "nie może przekroczyć sumy kwot z poz.89 i 90, pomniejszonej o kwoty z poz.91 "
                  "i 92. <br><br>");
}

TEST_F(WholeReturnCheckTest, SpouseCopiesTakePartOnlyUnderJointTaxation) {
    writeSet("[MAIN]\r\nPIT=PIT36\r\n[PITZGa]\r\nP1=1\r\n[PITXa_M]\r\nP1=1\r\n[PITMa]\r\nP1=1\r\n"
             "[PITMa_M]\r\nP1=1\r\n[PITOa_1]\r\nP1=1\r\n[PIT36a]\r\nP6A=[X]\r\n[PITBa]\r\n");
    SetDeclarationKind(Declaration::PIT36);
    using S = std::vector<std::string>;
    EXPECT_EQ(SectionsToCheck(), (S{"PIT36a", "PITMa", "PITZGa"}));
    WriteField("P6A", "[  ]", "PIT36a");
    WriteField("P6C", "[X]", "PIT36a");
    EXPECT_EQ(SectionsToCheck(), (S{"PIT36a", "PITMa", "PITMa_M", "PITXa_M", "PITZGa"}));
}

} // namespace
