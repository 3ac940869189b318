#include "DrawnSheet.h"
#include "PageCounts.h"

#include "catalogue/FieldLists.h"
#include "catalogue/PageCatalogue.h"
#include "formengine/ComponentError.h"
#include "formengine/ComponentTextWriter.h"
#include "formengine/TKVBBand.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBReport.h"
#include "pages/PageDescriptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

struct FieldValues {
    std::string noValue;
    std::string clearValue;
    bool operator==(const FieldValues&) const = default;
};

std::ostream& operator<<(std::ostream& out, const FieldValues& values) {
    return out << "NoValue '" << values.noValue << "', ClearValue '" << values.clearValue << "'";
}

// What an empty field shows and falls back to: by its kind, but for the years, counters and the
// few fields that the official sheets lay out otherwise.
FieldValues ExpectedValues(std::string_view className, const std::string& field, FieldKind kind) {
    static const std::map<std::pair<std::string_view, std::string_view>, FieldValues> exceptions = {
        // Years, as whole numbers or as texts.
        {{"TPIT37a", "p5"}, {"2006", "2006"}},
        {{"TPIT38a", "p4"}, {"2006", "2006"}},
        {{"TPITBa", "p2"}, {"2006", "2006"}},
        {{"TPITMa", "p2"}, {"2006", "2006"}},
        {{"TPITXa", "p2"}, {"2006", "2006"}},
        {{"TPITZa", "p2"}, {"2006", "2006"}},
        {{"TPITZGa", "p2"}, {"2006", "2006"}},
        {{"TPIT28a", "p4"}, {"2006", "2006"}},
        {{"TPIT28Aa", "p2"}, {"2006", "2006"}},
        {{"TPIT28Ba", "p2"}, {"2006", "2006"}},
        {{"TPIT40a", "p4"}, {"2006", "2006"}},
        {{"TPITDa", "p3"}, {"2006", "2006"}},
        {{"TPITOa", "p3"}, {"2006", "2006"}},
        {{"TPIT36a", "p5"}, {"", "2006"}},
        {{"TPIT36La", "p4"}, {"", "2006"}},
        // Counters.
        {{"TPITBa", "p3"}, {"1", "1"}},
        {{"TPITZGa", "p3a"}, {"1", "1"}},
        {{"TPITZGa", "p3b"}, {"1", "1"}},
        {{"TPIT28Ba", "p6"}, {"", "1"}},
        // Computed whole numbers that hold amounts.
        {{"TPIT38b", "p37"}, {"0,00", "0,00"}},
        {{"TPIT38b", "p38"}, {"0,00", "0,00"}},
        {{"TPIT40b", "p71"}, {"0,00", "0,00"}},
        {{"TPIT40b", "p72"}, {"0,00", "0,00"}},
        {{"TPITXa", "p15"}, {"0,00", "0,00"}},
        // Amounts with a clear value only.
        {{"TPIT36Lc", "p72"}, {"", "0,00"}},
        {{"TPIT36Ld", "p83"}, {"", "0,00"}},
        {{"TPITBb", "p26"}, {"", "0,00"}},
    };
    if (const auto found = exceptions.find({className, field}); found != exceptions.end())
        return found->second;
    switch (kind) {
    case FieldKind::Text:
        return {"", ""};
    case FieldKind::Amount:
        return {"0,00", "0,00"};
    case FieldKind::CheckBox:
        return {"[  ]", "[  ]"};
    case FieldKind::WholeNumber:
        return {"0", "0"};
    }
    return {};
}

const PropertyValue* Property(const TKVBForm& form, std::string_view name) {
    return form.WindowProperty(name);
}

void ExpectProperty(const TKVBForm& form, std::string_view name, const PropertyValue& value) {
    const PropertyValue* actual = Property(form, name);
    ASSERT_TRUE(actual) << name;
    EXPECT_EQ(*actual, value) << name;
}

PropertyValue Id(const char* name) {
    return PropertyValue::Identifier(name);
}

void CheckWindow(const PageInfo& info, const TKVBForm& page) {
    const std::set<std::string_view> withBorder = {"TPIT36a", "TPITDa"};
    const std::map<std::string_view, int> widths = {{"TPIT36d", 813}, {"TPITOa", 816}};
    const int width = widths.contains(info.className) ? widths.at(info.className) : 817;

    EXPECT_EQ(page.ClassName(), info.className);
    EXPECT_EQ(page.Name(), info.pageName());
    ExpectProperty(page, "Caption", PropertyValue::String(std::string(info.caption)));
    ExpectProperty(page, "Tag", PropertyValue::Integer(info.letter - 'a' + 1));
    ExpectProperty(page, "Width", PropertyValue::Integer(width));
    ExpectProperty(page, "Constraints.MaxWidth", PropertyValue::Integer(width));
    ExpectProperty(page, "HorzScrollBar.Range", PropertyValue::Integer(793));
    ExpectProperty(page, "VertScrollBar.Range", PropertyValue::Integer(1122));
    ExpectProperty(page, "BorderIcons", PropertyValue::Set({"biMinimize"}));
    ExpectProperty(page, "BorderStyle",
                   Id(withBorder.contains(info.className) ? "bsSingle" : "bsNone"));
    ExpectProperty(page, "Color", Id("clWhite"));
    ExpectProperty(page, "FormStyle", Id("fsMDIChild"));
    ExpectProperty(page, "Position", Id("poDesktopCenter"));
    ExpectProperty(page, "Scaled", Id("False"));
    ExpectProperty(page, "OnActivate", Id("FormActivate"));
    ExpectProperty(page, "OnClose", Id("FormClose"));
    ExpectProperty(page, "OnDeactivate", Id("FormDeactivate"));
    if (info.className == "TPIT37c")
        ExpectProperty(page, "OnCreate", Id("FormCreate"));
    else
        EXPECT_FALSE(Property(page, "OnCreate"));

    const std::set<std::string_view> toolkitFont = {"TPIT28a", "TPIT28Aa", "TPIT28Ba", "TPIT28Bb",
                                                    "TPIT36a", "TPIT36La", "TPIT40a"};
    if (!toolkitFont.contains(info.className)) {
        EXPECT_EQ(page.Font.Name, "MS Sans Serif");
        EXPECT_EQ(page.Font.Height, -11);
    }
}

void CheckReportAndSheet(const PageInfo& info, const TKVBForm& page) {
    const auto reports = page.ComponentsOf<TKVBReport>();
    ASSERT_EQ(reports.size(), 1u);
    const TKVBReport& report = *reports.front();
    EXPECT_EQ(report.Name(), info.reportComponent);
    EXPECT_EQ(report.ReportTitle, info.reportTitle);
    EXPECT_EQ(report.Orientation, TPrinterOrientation::poPortrait);
    EXPECT_EQ(report.Papersize, TPapersize::kvb_A4);
    EXPECT_EQ(report.LeftMarginMM() + report.RightMarginMM() + report.TopMarginMM(), 0);

    const auto bands = page.ComponentsOf<TKVBBand>();
    ASSERT_EQ(bands.size(), 1u);
    const TKVBBand& sheet = *bands.front();
    EXPECT_EQ(sheet.SheetBounds(), (SheetRect{0, 0, info.sheetWidth, info.sheetHeight}));
    EXPECT_EQ(sheet.Align, TAlign::alTop);
    EXPECT_EQ(sheet.BandType, TKVBBandType::kvb_Detail);
    EXPECT_EQ(sheet.Color, clWhite);
    EXPECT_EQ(sheet.Ruler, TKVBRulerType::kvb_cmHV);
}

void CheckFields(const PageInfo& info, const TKVBForm& page) {
    std::map<std::string, FieldKind> expected;
    for (const auto& [name, kind] : PageFields(info))
        expected[name] = kind;
    const auto notClickable = ExpandFieldList(info.notClickable);
    const std::set<std::string> fixed(notClickable.begin(), notClickable.end());

    const auto fields = page.ComponentsOf<TKVBEditField>();
    std::map<std::string, FieldKind> drawn;
    for (const TKVBEditField* field : fields)
        drawn[field->Name()] = field->kind();
    EXPECT_EQ(drawn, expected);

    // One click handler for all, named after one of the clickable fields (p1Click).
    const std::string handler = fields.empty() ? "" : fields.front()->OnClick;
    const auto named = std::ranges::find_if(fields, [&](const TKVBEditField* f) {
        return f->isClickable() && f->Name() + "Click" == handler;
    });
    EXPECT_TRUE(fields.empty() || named != fields.end()) << handler;
    for (const TKVBEditField* field : fields) {
        SCOPED_TRACE(field->Name());
        const bool clickable = !fixed.contains(field->Name());
        EXPECT_EQ(field->isClickable(), clickable);
        EXPECT_EQ(field->Hint, clickable ? "Kliknij" : "");
        EXPECT_EQ(field->Cursor, clickable ? crHandPoint : crDefault);
        EXPECT_EQ(field->OnClick, handler);
        const FieldValues values =
            ExpectedValues(info.className, field->Name(), field->kind());
        EXPECT_EQ((FieldValues{field->NoValue, field->ClearValue}), values);
        EXPECT_EQ(field->Caption, field->ClearValue) << "a new form shows its clear values";
        EXPECT_FALSE(field->AutoSize);
        EXPECT_TRUE(field->Transparent);
        EXPECT_EQ(field->Color, clWhite);
        EXPECT_EQ(field->EditMask, "");
        EXPECT_EQ(field->TagPop + field->TagIndex, 0);
        if (field->kind() == FieldKind::CheckBox) {
            EXPECT_EQ(field->Width, 12);
            EXPECT_EQ(field->Height, 14);
        }
    }

    // The only plain field is the form-issue label, which prints what it shows.
    for (const TKVBField* field : page.ComponentsOf<TKVBField>()) {
        if (dynamic_cast<const TKVBEditField*>(field))
            continue;
        EXPECT_EQ(field->Name(), "pnr");
        EXPECT_EQ(field->NoValue, field->Caption);
        EXPECT_EQ(field->ClearValue, field->Caption);
    }
}

// The caption in a field's box: its position number, but for the one field that the sheet prints
// without a number of its own (the sources of the losses of PIT-36, under the losses).
bool HasCaptionInItsBox(const TKVBForm& page, const TKVBEditField& field) {
    if (field.Name() != "p1311")
        return PositionLabelOf(page, field);
    const TKVBShape* frame = FrameOf(page, field);
    return frame && std::ranges::any_of(PrintedTexts(page), [&](const TKVBLabel* label) {
               const SheetRect at = label->SheetBounds();
               return frame->SheetBounds().contains(at.left, at.top) &&
                      label->Caption.starts_with("Źródła przychodów");
           });
}

// Fields lie on the sheet apart from each other, each in a box of its own that carries its
// position number.
void CheckGeometry(const PageInfo& info, const TKVBForm& page) {
    const auto fields = page.ComponentsOf<TKVBEditField>();
    const SheetRect sheet{0, 0, info.sheetWidth, info.sheetHeight};
    for (const TKVBEditField* field : fields) {
        SCOPED_TRACE(field->Name());
        const SheetRect at = field->SheetBounds();
        EXPECT_TRUE(sheet.contains(at.left, at.top) &&
                    sheet.contains(at.left + at.width - 1, at.top + at.height - 1));
        for (const TKVBEditField* other : fields) {
            const SheetRect b = other->SheetBounds();
            const bool apart = at.left + at.width <= b.left || b.left + b.width <= at.left ||
                               at.top + at.height <= b.top || b.top + b.height <= at.top;
            EXPECT_TRUE(other == field || apart) << "overlaps " << other->Name();
        }
        EXPECT_TRUE(FrameOf(page, *field)) << "no box around the field";
        EXPECT_TRUE(HasCaptionInItsBox(page, *field)) << "no position number in its box";
    }
}

// The printed texts and frames of the official sheet, drawn as the forms draw them.
void CheckDrawing(const PageInfo& info, const TKVBForm& page) {
    const auto texts = PrintedTexts(page);
    const auto shapes = page.ComponentsOf<TKVBShape>();
    EXPECT_LE(std::abs(int(texts.size()) - CountsOf(info.className).labels),
              CountsOf(info.className).labels / 4 + 1)
        << texts.size() << " texts";
    EXPECT_LE(std::abs(int(shapes.size()) - CountsOf(info.className).shapes),
              CountsOf(info.className).shapes / 4 + 1)
        << shapes.size() << " shapes";
    for (const TKVBLabel* text : texts) {
        SCOPED_TRACE(text->Name());
        EXPECT_EQ(text->Escapement(), 0);
        EXPECT_TRUE(text->Font().Name == "Arial" || text->Font().Name == "Arial Narrow");
        EXPECT_FALSE(text->Caption.empty());
    }
    const std::set<std::int32_t> brushes = {std::int32_t(RGBColor(215, 215, 215)),
                                            std::int32_t(clWhite),
                                            std::int32_t(clSilver),
                                            std::int32_t(RGBColor(224, 240, 176)),
                                            std::int32_t(clWindow),
                                            std::int32_t(RGBColor(202, 148, 134)),
                                            std::int32_t(clAqua)};
    for (const TKVBShape* shape : shapes) {
        SCOPED_TRACE(shape->Name());
        EXPECT_EQ(shape->Shape, TKVBShapeType::stRectangle);
        EXPECT_TRUE(brushes.contains(std::int32_t(shape->Brush.Color)));
        EXPECT_EQ(shape->Pen.Color, clBlack);
        EXPECT_EQ(shape->Pen.Width, 1);
        EXPECT_TRUE(shape->Pen.Style == TPenStyle::psSolid ||
                    shape->Pen.Style == TPenStyle::psClear);
    }
}

// The in-place editor, hidden on the sheet until a field is clicked.
void CheckEditor(const PageInfo& info, const PageDescription& description) {
    if (CountsOf(info.className).fields == 0) {
        EXPECT_FALSE(description.editor);
        return;
    }
    ASSERT_TRUE(description.editor);
    const TKVBForm& editor = *description.editor;
    EXPECT_EQ(editor.Name(), "Ed1");
    EXPECT_EQ(editor.ClassName(), "TKVBEdit");
    const std::pair<const char*, PropertyValue> asLaidOut[] = {
        {"BorderStyle", Id("bsNone")},
        {"CharCase", Id("ecUpperCase")},
        {"Color", Id("clSilver")},
        {"ColorOnFocus", Id("clSilver")},
        {"ColorOnNotFocus", Id("clSilver")},
        {"EditType", Id("kvbString")},
        {"EditPrecision", PropertyValue::Integer(0)},
        {"KeyByTab", PropertyValue::String("\t")},
        {"EnterAlign", Id("kvbAlignNone")},
        {"ExitAlign", Id("kvbAlignNone")},
        {"ParentFont", Id("False")},
        {"Visible", Id("False")},
        {"OnExit", Id("Ed1Exit")},
        {"OnKeyDown", Id("Ed1KeyDown")},
        {"OnKeyPress", Id("Ed1KeyPress")},
    };
    for (const auto& [name, value] : asLaidOut)
        ExpectProperty(editor, name, value);
    EXPECT_EQ(editor.Font.Name, "Arial");
    EXPECT_EQ(editor.Font.Height, -16);
    const PropertyValue* width = Property(editor, "Width");
    const PropertyValue* height = Property(editor, "Height");
    ASSERT_TRUE(width && height);
    EXPECT_LE(width->integer, info.sheetWidth);
    EXPECT_EQ(height->integer, 19) << "as high as the fields it covers";
}

TEST(PageDescriptionsTest, RegistryFindsDescriptionsByPageOrClassName) {
    const std::string_view pit37b = PageDescriptionText("TPIT37b");
    ASSERT_FALSE(pit37b.empty());
    EXPECT_TRUE(pit37b.starts_with("object PIT37b: TPIT37b\n"));
    EXPECT_EQ(PageDescriptionText("PIT37b"), pit37b);
    EXPECT_TRUE(PageDescriptionText("pit37b").empty()) << "names compare exactly";
    EXPECT_TRUE(PageDescriptionText("TPIT37d").empty());
    EXPECT_TRUE(PageDescriptionText("").empty());
    EXPECT_EQ(PageDescriptionText("PITMa_M"), PageDescriptionText("PITMa"));
}

TEST(PageDescriptionsTest, EditorIsReadApartAndErrorsNameTheirLine) {
    const std::string text = "object PIT37b: TPIT37b\n"
                             "  object Band1: TKVBBand\n"
                             "    BandType = kvb_Detail\n"
                             "    object Ed1: TKVBEdit\n"
                             "      Left = 4\n"
                             "      Font.Height = -16\n"
                             "    end\n"
                             "    object p33: TKVBEditField\n"
                             "      Tag = 1\n"
                             "    end\n"
                             "  end\n"
                             "end\n";
    const PageDescription read = ReadPageDescription(text);
    ASSERT_TRUE(read.page && read.editor);
    EXPECT_TRUE(read.page->FindComponent("p33"));
    EXPECT_FALSE(read.page->FindComponent("Ed1"));
    EXPECT_EQ(read.editor->WindowProperty("Left")->integer, 4);
    EXPECT_EQ(read.editor->Font.Height, -16);
    EXPECT_FALSE(ReadPageDescription("object A: TPIT37a\nend\n").editor);

    const struct {
        std::string text;
        int line;
    } broken[] = {
        {"object A: TPIT37a\n  object Ed1: TKVBEdit\n    Left = 'x\n  end\nend\n", 3},
        {"object A: TPIT37a\n  object Ed1: TKVBEdit\n  end\n  Tag = ?\nend\n", 4},
        {"object A: TPIT37a\n  object Ed1: TKVBEdit\n    Left = 1\n", 2},
    };
    for (const auto& c : broken) {
        try {
            ReadPageDescription(c.text);
            ADD_FAILURE() << c.text;
        } catch (const ComponentTextError& error) {
            EXPECT_EQ(error.line(), c.line) << c.text;
        }
    }
}

TEST(PageDescriptionsTest, EveryDrawnPageMatchesTheCatalogue) {
    int drawn = 0;
    for (const PageInfo& info : AllPages()) {
        const std::string_view text = PageDescriptionText(info.className);
        if (text.empty())
            continue;
        ++drawn;
        SCOPED_TRACE(std::string(info.className));
        const PageDescription description = ReadPageDescription(text);
        CheckWindow(info, *description.page);
        CheckReportAndSheet(info, *description.page);
        CheckFields(info, *description.page);
        CheckGeometry(info, *description.page);
        CheckDrawing(info, *description.page);
        CheckEditor(info, description);
    }
    EXPECT_GE(drawn, 3) << "PIT-37 is drawn";
}

// The files are kept as the writer writes a page, so that a page read and written back is
// unchanged and every property differs from its default; the editor is the band's last object.
TEST(PageDescriptionsTest, EveryDrawnPageIsInTheWritersForm) {
    for (const PageInfo& info : AllPages()) {
        std::string text(PageDescriptionText(info.className));
        if (text.empty())
            continue;
        SCOPED_TRACE(std::string(info.className));
        const std::string editorStart = "    object Ed1: TKVBEdit\n";
        const auto start = text.find(editorStart);
        if (start != std::string::npos) {
            const auto stop = text.find("    end\n", start) + std::string("    end\n").size();
            EXPECT_EQ(text.substr(stop), "  end\nend\n");
            text.erase(start, stop - start);
        }
        EXPECT_EQ(WriteComponentText(*ReadPageDescription(text).page), text);
    }
}

} // namespace
