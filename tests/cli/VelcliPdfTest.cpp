// velcli pdf end to end: the example sets of docs/ into PDF files, read back with poppler's
// pdfinfo and pdftotext.
#include "PdfText.h"
#include "RunProgram.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>

namespace {

ProgramResult velcli(const std::vector<std::string>& args) {
    return RunProgram(VELCLI_PROGRAM, args);
}

std::string Example(const std::string& name) {
    return std::string(DOCS_FOLDER) + "/" + name;
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

class VelcliPdfTest : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(VelcliPdfTest, ExampleSetsPrintEveryPageOfTheirForms) {
    const struct {
        const char* set;
        int pages;
        std::vector<std::string> values;
    } cases[] = {
        {"przyklad-pit28.ip6", 7, {"NOWAK", "PIOTR", "120000,00"}},
        {"przyklad-pit36.ip6", 4, {"WIŚNIEWSKI", "98400,00", "41250,30"}},
        {"przyklad-pit36l.ip6", 4, {"NOWAK", "8123,40"}},
        {"przyklad-pit37.ip6", 3, {"KOWALSKA", "ANNA", "6000,00"}},
        {"przyklad-pit38.ip6", 2, {"KOWALSKA", "18250,50"}},
        {"przyklad-pit40.ip6", 3, {"ZAKŁADY MECHANICZNE"}},
        {"przyklad-zalaczniki.ip6", 17, {"USŁUGI INFORMATYCZNE", "84000,00"}},
    };
    for (const auto& c : cases) {
        const std::string set = Example(c.set);
        const std::string before = ReadBytes(set);
        const std::string pdf = folder.file(std::string(c.set) + ".pdf");
        const ProgramResult r = velcli({"pdf", set, pdf});
        ASSERT_EQ(r.exitCode, 0) << c.set << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.set;
        EXPECT_EQ(r.err, "") << c.set;
        EXPECT_EQ(PdfPageCount(pdf), c.pages) << c.set;
        const std::string text = PdfText(pdf);
        for (const std::string& value : c.values)
            EXPECT_NE(text.find(value), std::string::npos) << c.set << ": " << value;
        EXPECT_EQ(ReadBytes(set), before) << c.set << " is recomputed in memory only";
    }
}

TEST_F(VelcliPdfTest, ListedFormsPrintInPrintingOrder) {
    const std::string pdf = folder.file("wybrane.pdf");
    const ProgramResult r =
        velcli({"pdf", Example("przyklad-zalaczniki.ip6"), pdf, "--forms", "PITO,pit-36,PIT/ZG"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(PdfPageCount(pdf), 7);
    // PIT-36 (4 pages), PIT/ZG, PIT/O (2 pages), whatever the order of the list.
    EXPECT_NE(PdfText(pdf, 1, 1).find("PIT-36"), std::string::npos);
    EXPECT_NE(PdfText(pdf, 5, 5).find("PIT/ZG"), std::string::npos);
    EXPECT_NE(PdfText(pdf, 6, 6).find("PIT/O"), std::string::npos);
}

TEST_F(VelcliPdfTest, FailuresSayWhyAndLeaveNoFile) {
    const std::string empty = folder.file("pusty.ip6");
    WriteBytes(empty, "[MAIN]\r\nPIT=PIT37\r\nVER=06\r\n");
    const std::string notASet = folder.file("inny.ip6");
    WriteBytes(notASet, "[MAIN]\r\nX=1\r\n");
    const std::string pit37 = Example("przyklad-pit37.ip6");
    const std::string out = folder.file("wydruk.pdf");
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{pit37, out, "--forms", "PIT37,PIT99"}, "Nieznany formularz: PIT99.\n"},
        {{pit37, out, "--forms", "PITB"}, "Formularza PIT/B nie można drukować w zestawie"},
        {{empty, out}, "W zestawie " + empty + " nie ma formularzy do wydruku.\n"},
        {{folder.file("brak.ip6"), out}, "Nie ma pliku zestawu " + folder.file("brak.ip6")},
        {{notASet, out}, "nie jest zestawem danych zeznania"},
        {{pit37, folder.file("brak/wydruk.pdf")},
         "Nie można zapisać pliku " + folder.file("brak/wydruk.pdf") + ": nie ma folderu "},
        {{pit37, folder.path()}, "pod tą nazwą jest folder"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"pdf"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramResult r = velcli(args);
        EXPECT_EQ(r.exitCode, 1) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(FilesIn(folder.path()), (std::vector<std::string>{"inny.ip6", "pusty.ip6"}));
}

TEST_F(VelcliPdfTest, AFailedRunLeavesAnEarlierPdfAsItWas) {
    const std::string out = folder.file("wydruk.pdf");
    WriteBytes(out, "poprzedni wydruk");
    const ProgramResult r = velcli({"pdf", Example("przyklad-pit37.ip6"), out, "--forms", "PIT99"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(ReadBytes(out), "poprzedni wydruk");
}

TEST_F(VelcliPdfTest, UsageErrors) {
    const std::string set = Example("przyklad-pit37.ip6");
    const std::string out = folder.file("wydruk.pdf");
    const std::vector<std::string> cases[] = {
        {"pdf"},
        {"pdf", set},
        {"pdf", set, out, "--forms"},
        {"pdf", set, out, "--forms", "PIT37,,PITO"},
        {"pdf", set, out, "--forma", "PIT37"},
        {"pdf", set, out, "--forms", "PIT37", "PITO"},
    };
    for (const auto& args : cases) {
        const ProgramResult r = velcli(args);
        EXPECT_EQ(r.exitCode, 2) << args.size();
        EXPECT_NE(r.err.find("velcli pdf PLIK WYDRUK.pdf"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(out));
}

} // namespace
