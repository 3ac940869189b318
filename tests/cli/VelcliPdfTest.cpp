// velcli pdf end to end: the example sets of docs/ into PDF files, read back with poppler's
// pdfinfo and pdftotext.
#include "PdfText.h"
#include "RunProgram.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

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

// Where a page rasterised in grey puts ink: the darker pixels' bounds, in pixels.
struct InkBox {
    int width = 0, height = 0, left = 0, top = 0, right = 0, bottom = 0;
};

InkBox InkOfPgm(const std::string& path) {
    std::istringstream file(ReadBytes(path));
    std::string magic;
    InkBox ink;
    int depth = 0;
    file >> magic >> ink.width >> ink.height >> depth;
    file.get();
    std::string pixels(std::size_t(ink.width) * std::size_t(ink.height), '\xff');
    file.read(pixels.data(), std::streamsize(pixels.size()));
    ink.left = ink.width;
    ink.top = ink.height;
    ink.right = ink.bottom = -1;
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            if (static_cast<unsigned char>(pixels[std::size_t(y * ink.width + x)]) < 230) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

// A usual printer cannot print the outer 4 to 5 mm of the paper: by default no line of any
// page comes closer than 5 mm to an edge of the A4 sheet, and the sheet stands centred across.
TEST_F(VelcliPdfTest, ExampleSetsKeepEveryLineFiveMillimetresFromTheEdges) {
    constexpr double kDpi = 100;
    constexpr double kMM = kDpi / 25.4;
    for (const std::string& set : FilesIn(DOCS_FOLDER)) {
        if (!set.starts_with("przyklad-") || !set.ends_with(".ip6"))
            continue;
        const std::string pdf = folder.file(set + ".pdf");
        ASSERT_EQ(velcli({"pdf", Example(set), pdf}).exitCode, 0) << set;
        EXPECT_EQ(PdfInfo(pdf, "Page size"), "595 x 842 pts (A4)") << set;
        const std::string pages = folder.file(set + "-strony");
        std::filesystem::create_directory(pages);
        ASSERT_EQ(
            RunProgram("/usr/bin/pdftoppm", {"-r", "100", "-gray", pdf, pages + "/s"}).exitCode, 0);
        const std::vector<std::string> rasters = FilesIn(pages);
        EXPECT_EQ(int(rasters.size()), PdfPageCount(pdf)) << set;
        for (const std::string& raster : rasters) {
            const InkBox ink = InkOfPgm(pages + "/" + raster);
            ASSERT_GE(ink.right, 0) << set << " " << raster << " is blank";
            const double left = ink.left / kMM;
            const double top = ink.top / kMM;
            const double right = (ink.width - 1 - ink.right) / kMM;
            const double bottom = (ink.height - 1 - ink.bottom) / kMM;
            const std::string where = set + " " + raster + ": " + std::to_string(left) + " " +
                                      std::to_string(top) + " " + std::to_string(right) + " " +
                                      std::to_string(bottom) + " mm";
            EXPECT_GE(std::min({left, top, right, bottom}), 5.0) << where;
            EXPECT_LT(std::abs(left - right), 12.0) << where;
        }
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
