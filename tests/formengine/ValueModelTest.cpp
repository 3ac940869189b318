#include "TempFolder.h"
#include "formengine/ReportFile.h"
#include "formengine/TKVBBand.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBSysField.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// A report form with one detail band; fields are added by the tests.
struct ReportForm {
    TKVBForm form{"pit37bbak", "TPIT37b"};
    TKVBBand& band = form.Add<TKVBBand>("Band1");
    TKVBReport& report = form.Add<TKVBReport>("pit37b");

    TKVBField& field(const std::string& name, const std::string& noValue = "0,00") {
        auto& f = form.Add<TKVBField>(name, &band);
        f.NoValue = noValue;
        return f;
    }
};

TEST(ValueModelTest, FieldPrintsItsValueRowsThenNoValue) {
    ReportForm r;
    auto& field = r.field("p33");
    field.Caption = "na ekranie";
    EXPECT_EQ(field.PrintText(), "0,00") << "a printed field never shows its caption";
    EXPECT_FALSE(field.NextValue());

    field.AddValue("A");
    field.AddValue("B");
    EXPECT_EQ(field.PrintText(), "A");
    EXPECT_TRUE(field.NextValue());
    EXPECT_EQ(field.PrintText(), "B");
    EXPECT_FALSE(field.NextValue());
    EXPECT_EQ(field.PrintText(), "0,00");
    EXPECT_FALSE(field.NextValue());
    EXPECT_EQ(field.RowIndex(), 2) << "the row index stops at the count";

    field.FirstValue();
    EXPECT_EQ(field.PrintText(), "A");
}

TEST(ValueModelTest, FieldWithOneValueAlwaysPrintsIt) {
    ReportForm r;
    auto& field = r.field("p34");
    field.AddValue("");
    EXPECT_EQ(field.PrintText(), "") << "an empty page value prints empty, not NoValue";
    EXPECT_FALSE(field.NextValue());
    EXPECT_EQ(field.PrintText(), "");
}

TEST(ValueModelTest, TrailingUnderscoreFieldPrintsItsNamesake) {
    ReportForm r;
    auto& p5 = r.field("p5", "2006");
    auto& copy = r.field("p5_", "brak");
    auto& copies = r.field("P5__", "brak");
    auto& orphan = r.field("p7_", "sam");
    auto& own = r.field("p8_", "sam");
    own.AddValue("własna");

    EXPECT_EQ(copy.PrintText(), "2006") << "p5 has no values: its NoValue";
    p5.AddValue("2007");
    EXPECT_EQ(copy.PrintText(), "2007");
    EXPECT_EQ(copies.PrintText(), "2007") << "every trailing _ goes, letter case ignored";
    EXPECT_EQ(orphan.PrintText(), "sam");
    EXPECT_EQ(own.PrintText(), "własna");
}

TEST(ValueModelTest, ResetValuesShowsClearValue) {
    ReportForm r;
    auto& field = r.field("p6a", "[  ]");
    field.ClearValue = "[  ]";
    field.Caption = "[X]";
    field.AddValue("[X]");
    field.AddValue("[X]");
    field.NextValue();
    field.ResetValues();
    EXPECT_EQ(field.Caption, "[  ]");
    EXPECT_TRUE(field.Values().empty());
    EXPECT_EQ(field.RowIndex(), 0);
}

TEST(ValueModelTest, ReportOperationsReachEveryField) {
    ReportForm r;
    auto& first = r.field("p9");
    auto& edit = r.form.Add<TKVBEditField>("p10", &r.band);
    auto& label = r.form.Add<TKVBLabel>("p11", &r.band);

    SetFieldValue(r.report, "P9", "KOWALSKA");
    SetFieldValue(r.report, "p10", "ANNA");
    SetFieldValue(r.report, "p11", "etykieta");
    SetFieldValue(r.report, "p99", "nikt");
    EXPECT_EQ(first.Values(), std::vector<std::string>{"KOWALSKA"});
    EXPECT_EQ(edit.Values(), std::vector<std::string>{"ANNA"});
    EXPECT_EQ(label.Caption, "") << "labels take no values";

    first.Transparent = false;
    edit.Transparent = false;
    label.Transparent = false;
    SetFieldsTransparent(r.report, true);
    EXPECT_TRUE(first.Transparent);
    EXPECT_TRUE(edit.Transparent);
    EXPECT_FALSE(label.Transparent);

    SetFieldValue(r.report, "p9", "NOWAK");
    first.NextValue();
    ResetAllFields(r.report);
    EXPECT_EQ(first.PrintText(), "KOWALSKA");
}

TEST(ValueModelTest, SysFieldPlaceholdersAndPrintedTexts) {
    ReportForm r;
    auto& sys = r.form.Add<TKVBSysField>("Sys1", &r.band);
    const std::regex time("\\d\\d:\\d\\d:\\d\\d");
    const std::regex date("\\d\\d-\\d\\d-\\d{4}");
    const std::regex both("\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d");
    r.form.PagesOutput = 3;
    struct Case {
        TKVBSysDataType type;
        const char* caption;
        std::regex printed;
    } cases[] = {
        {TKVBSysDataType::kvb_Time, "#hh:mm:ss#", time},
        {TKVBSysDataType::kvb_Date, "#tt.mm.jjjj#", date},
        {TKVBSysDataType::kvb_DateTime, "#tt.mm.jjjj hh:mm:ss#", both},
        {TKVBSysDataType::kvb_PageNum, "#Page#", std::regex("3")},
        {TKVBSysDataType::kvb_Counter, "#Counter#", std::regex("1")},
        {TKVBSysDataType::kvb_Count, "#Count#", std::regex("E")},
        {TKVBSysDataType::kvb_FormName, "#pit37bbak#", std::regex("pit37bbak")},
    };
    for (const auto& c : cases) {
        sys.setDataType(c.type);
        EXPECT_EQ(sys.Caption, c.caption);
        EXPECT_TRUE(std::regex_match(sys.PrintText(), c.printed)) << sys.PrintText();
    }
    sys.setDataType(TKVBSysDataType::kvb_Counter);
    EXPECT_FALSE(sys.NextValue());
    EXPECT_FALSE(sys.NextValue());
    EXPECT_EQ(sys.PrintText(), "3");
    sys.ResetCounter();
    EXPECT_EQ(sys.PrintText(), "1");
}

TEST(ValueModelTest, ReadReportFileFindsTheLastReport) {
    TempFolder folder;
    const std::string text = "object F: TForm\n"
                             "  object First: TKVBReport\n  end\n"
                             "  object Last: TKVBReport\n    ReportTitle = 'pit37a'\n  end\n"
                             "end\n";
    WriteBytes(folder.file("all.r76"), text);
    std::string error = "stare";
    const auto loaded = ReadReportFile(folder.file("all.r76"), error);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->report->Name(), "Last");
    EXPECT_EQ(&loaded->report->Owner(), loaded->form.get());
    EXPECT_EQ(error, "");
}

TEST(ValueModelTest, ReadReportFileFailures) {
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(ReadReportFile(folder.file("brak.r76"), error));
    EXPECT_EQ(error, "");

    WriteBytes(folder.file("bez.r76"), "object F: TForm\nend\n");
    EXPECT_FALSE(ReadReportFile(folder.file("bez.r76"), error));
    EXPECT_EQ(error, "") << "a form without a report fails without a message";

    WriteBytes(folder.file("zly.r76"), "object F: TForm\n  object R: TKVBReport\n    Top = x\n");
    EXPECT_FALSE(ReadReportFile(folder.file("zly.r76"), error));
    EXPECT_EQ(error, "Błąd w opisie formularza, wiersz 3: Top: oczekiwano liczby całkowitej");
}

} // namespace
