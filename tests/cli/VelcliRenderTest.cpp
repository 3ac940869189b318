#include "RunProgram.h"
#include "TempFolder.h"

#include "catalogue/PageCatalogue.h"
#include "formengine/TKVBEditField.h"
#include "pages/PageDescriptions.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

ProgramResult velcli(const std::vector<std::string>& args) {
    return RunProgram(VELCLI_PROGRAM, args);
}

std::vector<const TKVBEditField*> Fields(const TKVBForm& page) {
    const auto fields = page.ComponentsOf<TKVBEditField>();
    return {fields.begin(), fields.end()};
}

// A page of the catalogue that is not drawn yet, or empty when every page is drawn.
std::string UndrawnPage() {
    for (const PageInfo& info : AllPages())
        if (PageDescriptionText(info.className).empty())
            return std::string(info.className);
    return {};
}

QRect RectOf(const TKVBEditField& field) {
    const SheetRect at = field.SheetBounds();
    return QRect(at.left, at.top, at.width, at.height);
}

// A PIT-37 set whose every field of the page holds the text that `value` gives it.
template <class Value> std::string SetWith(const TKVBForm& page, Value value) {
    std::string set = "[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\n";
    for (const TKVBEditField* field : Fields(page))
        set += "P" + field->Name().substr(1) + "=" + value(*field) + "\r\n";
    return set;
}

std::string Filled(const TKVBEditField& field) {
    switch (field.kind()) {
    case FieldKind::Amount:
        return "8888,88";
    case FieldKind::CheckBox:
        return "[X]";
    default:
        return "8888";
    }
}

class VelcliRenderTest : public ::testing::Test {
protected:
    TempFolder folder;

    QImage render(const std::string& page, const std::vector<std::string>& options = {}) {
        const std::string out = folder.file(page + std::to_string(renders_++) + ".png");
        std::vector<std::string> args = {"render", page, out};
        args.insert(args.end(), options.begin(), options.end());
        const ProgramResult r = velcli(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return QImage(QString::fromStdString(out));
    }

    QImage renderSet(const std::string& page, const std::string& set) {
        const std::string path = folder.file("set" + std::to_string(renders_) + ".ip6");
        WriteBytes(path, set);
        return render(page, {"--set", path});
    }

private:
    int renders_ = 0;
};

// The pixels in which two renderings of one page differ.
std::vector<QPoint> Differences(const QImage& a, const QImage& b) {
    std::vector<QPoint> points;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                points.emplace_back(x, y);
    return points;
}

// Every value shows inside its own field, and nothing else on the sheet changes with it.
void ExpectValuesInsideTheirFields(const TKVBForm& page, const QImage& with, const QImage& without,
                                   bool everyField) {
    ASSERT_EQ(with.size(), without.size());
    const auto fields = Fields(page);
    std::map<std::string, int> ink;
    for (const QPoint& point : Differences(with, without)) {
        const auto field = std::ranges::find_if(
            fields, [&](const TKVBEditField* f) { return RectOf(*f).contains(point); });
        if (field == fields.end()) {
            ADD_FAILURE() << "ink outside the fields at " << point.x() << ", " << point.y();
            return;
        }
        ++ink[(*field)->Name()];
    }
    for (const TKVBEditField* field : fields)
        if (everyField || !field->ClearValue.empty())
            EXPECT_GT(ink[field->Name()], 0) << field->Name() << " shows nothing";
        else
            EXPECT_EQ(ink[field->Name()], 0) << field->Name();
}

TEST_F(VelcliRenderTest, ValuesOfTheSetShowInsideTheirFields) {
    for (const char* name : {"PIT37b", "PIT37a", "PIT37c"}) {
        SCOPED_TRACE(name);
        const PageDescription page = ReadPageDescription(PageDescriptionText(name));
        const QImage empty = renderSet(name, SetWith(*page.page, [](auto&) { return ""; }));
        const QImage filled = renderSet(name, SetWith(*page.page, Filled));
        ExpectValuesInsideTheirFields(*page.page, filled, empty, true);
    }
}

TEST_F(VelcliRenderTest, WithoutASetFieldsShowTheirClearValues) {
    const PageDescription page = ReadPageDescription(PageDescriptionText("PIT37a"));
    const QImage empty = renderSet("PIT37a", SetWith(*page.page, [](auto&) { return ""; }));
    ExpectValuesInsideTheirFields(*page.page, render("PIT37a"), empty, false);
    // A set without a key for a field shows the field's clear value, as a loaded page does.
    EXPECT_EQ(renderSet("PIT37a", "[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\nP9=\r\n"), render("PIT37a"));
}

TEST_F(VelcliRenderTest, PageIsThePrintedPictureAtTheResolutionAskedFor) {
    // A sheet taller than A4 is cut at the picture's edge, as it prints.
    EXPECT_EQ(render("PIT37b").size(), QSize(793, 1122));
    const QImage fine = render("TPIT37b", {"--dpi", "192"});
    EXPECT_EQ(fine.size(), QSize(1586, 2244));
    EXPECT_NEAR(fine.dotsPerMeterX() * 0.0254, 192, 0.5);
}

TEST_F(VelcliRenderTest, RefusesWhatItCannotRenderAndWritesNothing) {
    const std::string set = folder.file("1.ip6");
    WriteBytes(set, "[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\nP33=1\r\n");
    const std::string out = folder.file("out.png");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    std::vector<Case> cases = {
        {{"PIT37x", out}, 1, "Nieznana strona: PIT37x"},
        {{"PIT37b", out, "--dpi", "0"}, 2, "Rozdzielczość musi być liczbą od 24 do 600."},
        {{"PIT37b", out, "--dpi", "601"}, 2, "Rozdzielczość"},
        {{"PIT37b", out, "--dpi", "96dpi"}, 2, "Rozdzielczość"},
        {{"PIT37b", out, "--dpi"}, 2, "Nieznana lub niepełna opcja: --dpi"},
        {{"PIT37b", out, "--kolor", "1"}, 2, "Nieznana lub niepełna opcja: --kolor"},
        {{"PIT37b", out, "--section", "PIT37a"}, 2, "Opcja --section wymaga opcji --set."},
        {{"PIT37b"}, 2, "Podaj stronę i plik PNG."},
        {{"PIT37b", out, "--set", folder.file("2.ip6")}, 1, "Nie ma pliku zestawu"},
        {{"PIT37b", out, "--set", set, "--section", "PIT38a"}, 1, "nie ma formularza PIT38a"},
        {{"PIT37b", folder.file("brak/out.png")}, 1, "Nie można zapisać pliku"},
    };
    if (const std::string undrawn = UndrawnPage(); !undrawn.empty())
        cases.push_back({{undrawn, out}, 1, "Strona " + undrawn + " nie jest jeszcze narysowana."});
    for (const auto& c : cases) {
        std::vector<std::string> args = {"render"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramResult r = velcli(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.message;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("brak")));
}

} // namespace
