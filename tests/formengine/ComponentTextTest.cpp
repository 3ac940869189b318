/*
 * Checks the text descriptions of forms, written and read, and the copying of forms component by
 * component. EveryPropertySet builds a form that leaves no published property untried; the round
 * trip writes it, reads it back and compares the two with ExpectSameForms, and the copy is held
 * against the same result. The other tests fix the exact text the writer gives, the notations the
 * reader accepts, the line and reason of its errors, and references to components that come later.
 * A newly published property has to be given a value in EveryPropertySet, or the round trip test
 * fails.
 */
#include "formengine/ComponentError.h"
#include "formengine/ComponentRegistry.h"
#include "formengine/ComponentTextReader.h"
#include "formengine/ComponentTextWriter.h"
#include "formengine/FormCopy.h"
#include "formengine/TKVBBand.h"
#include "formengine/TKVBDetailLink.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBImage.h"
#include "formengine/TKVBReport.h"
#include "formengine/TKVBShape.h"
#include "formengine/TKVBSysField.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A form in which every published property of every class differs from its default in one
// component of the class. Components are made in the order of their nesting, which is the
// order a form read from its description has.
std::unique_ptr<TKVBForm> EveryPropertySet() {
    auto form = std::make_unique<TKVBForm>("PIT37b", "TPIT37b");
    // Window properties are kept as name and typed value. The type decides the notation: a String
    // is written in apostrophes, an Identifier such as fsMDIChild is written bare.
    form->setWindowProperty("Caption", PropertyValue::String("Formularz (2/3): PIT-37"));
    form->setWindowProperty("ClientWidth", PropertyValue::Integer(809));
    form->setWindowProperty("FormStyle", PropertyValue::Identifier("fsMDIChild"));
    form->Font.Name = "Arial";

    auto& band = form->Add<TKVBBand>("Band1");
    band.Tag = 4, band.Left = 1, band.Top = 2, band.Width = 793, band.Height = 1164;
    band.Align = TAlign::alNone;
    band.AltColor = true;
    band.BandType = TKVBBandType::kvb_Detail;
    band.ClipMode = TClipMode::cm_Overwrite;
    band.Color = RGBColor(224, 240, 176);
    band.Enabled = false;
    // Setting the font also turns ParentFont off, so that property leaves its default as well.
    band.setFont({238, TColor(0x800000), -13, "Arial Narrow", {true, true, true, true}});
    band.Ruler = TKVBRulerType::kvb_mmH;
    band.SecondBandResize = 7;

    // The tag is added to each measure so that controls differ from one another and mixed-up
    // values show: tag 1 gives 11, 21, 31 and 10.
    auto setControl = [](TKVBControl& c, int tag) {
        c.Tag = tag, c.Left = 10 + tag, c.Top = 20 + tag, c.Width = 30 + tag, c.Height = 9 + tag;
        c.visible = false;
        c.Layout = TTextLayout::tlBottom;
        c.Cursor = crHandPoint;
        c.Hint = "Kliknij";
    };
    // Serves TKVBField and TKVBEditField too, since both are labels. The system field below is
    // filled by hand and gets no caption, because its caption follows from its data type.
    auto setLabel = [&](TKVBLabel& l, int tag) {
        setControl(l, tag);
        // Holds what is hard to write between apostrophes: an apostrophe, which has to be doubled,
        // control characters and a line break, which need character codes, and letters outside
        // ASCII.
        l.Caption = "Poz. 'a'\t\"ąę\"\r\nŁódź";
        l.Alignment = TAlignment::taCenter;
        l.AutoSize = false;
        l.Transparent = false;
        l.WordWrap = true;
        l.Color = clSilver;
        l.Enabled = false;
        // Between 0 and 359, so it is stored unchanged.
        l.setEscapement(45);
        l.setFont({0, TColor(0x123456), 16, "Arial", {true, false, false, true}});
    };
    setLabel(form->Add<TKVBLabel>("Label1", &band), 1);

    auto& field = form->Add<TKVBField>("p5", &band);
    setLabel(field, 2);
    field.NoValue = "2006";
    field.ClearValue = "0,00";

    auto& edit = form->Add<TKVBEditField>("p33", &band);
    setLabel(edit, 3);
    edit.NoValue = "0,00";
    edit.ClearValue = "[  ]";
    edit.EditMask = "99-99";
    edit.TagPop = 2;
    edit.TagIndex = 3;
    edit.ShowHint = true;
    edit.OnClick = "p1Click";

    auto& sys = form->Add<TKVBSysField>("Sys1", &band);
    setControl(sys, 4);
    sys.Alignment = TAlignment::taRightJustify;
    sys.AutoSize = false;
    sys.Transparent = false;
    sys.WordWrap = true;
    sys.Color = clBlack;
    sys.Enabled = false;
    sys.setEscapement(270);
    sys.setFont({204, clWhite, -8, "Arial", {false, true, false, false}});
    sys.setDataType(TKVBSysDataType::kvb_PageNum);

    auto& shape = form->Add<TKVBShape>("Shape1", &band);
    setControl(shape, 5);
    shape.Brush = {RGBColor(215, 215, 215), TBrushStyle::bsDiagCross};
    shape.Pen = {clAqua, TPenStyle::psClear, 3};
    shape.Shape = TKVBShapeType::stRoundSquare;

    auto& image = form->Add<TKVBImage>("Image1", &band);
    setControl(image, 6);
    image.Autosize = true;
    image.Center = false;
    image.Stretch = false;
    // The length is given because the data begins with a zero byte, at which a plain C string
    // would end. The apostrophe and the brace are there to look like delimiters of the text
    // format. The bytes are no known picture, so Autosize leaves the width and height set above
    // alone.
    image.setPicture(std::string("\x00\x01\xFF' }", 6) + std::string(40, 'x'));

    auto& report = form->Add<TKVBReport>("pit37b", &band); // a report may lie inside a band
    report.Tag = 2, report.Left = 7, report.Top = 8;
    // Set ahead of the margins, which are checked against the paper and orientation at the moment
    // they are set.
    report.Orientation = TPrinterOrientation::poLandscape;
    report.Papersize = TPapersize::kvb_Legal;
    report.setLeftMarginMM(10);
    report.setRightMarginMM(11);
    report.setTopMarginMM(12);
    report.ReportTitle = "PIT_37_2/3";

    // Comes after everything that lies on Band1, in keeping with the order of nesting. Making it
    // earlier would put the components read back at other indexes than those here.
    auto& footer = form->Add<TKVBBand>("Band2");
    footer.BandType = TKVBBandType::kvb_GroupFooter;

    auto& link = form->Add<TKVBDetailLink>("Link1");
    link.Tag = 1, link.Left = 5, link.Top = 6;
    // Header and footer may be the same band. These two are plain members, while the group band
    // needs its setter to inform the band.
    link.GroupHeader = &footer;
    link.GroupFooter = &footer;
    link.setGroupBand(&band);
    link.DataSource = &field;
    return form;
}

// Compares two forms component by component, pairing them by index, so the order must agree too.
// The assertions stop this function alone and not the test that called it; they guard the index
// into b and the use of x's properties on y.
void ExpectSameForms(const TKVBForm& a, const TKVBForm& b) {
    EXPECT_EQ(a.Name(), b.Name());
    EXPECT_EQ(a.ClassName(), b.ClassName());
    EXPECT_EQ(a.Font, b.Font);
    EXPECT_EQ(a.WindowProperties(), b.WindowProperties());
    ASSERT_EQ(a.Components().size(), b.Components().size());
    for (std::size_t i = 0; i < a.Components().size(); ++i) {
        const auto& x = *a.Components()[i];
        const auto& y = *b.Components()[i];
        EXPECT_EQ(x.Name(), y.Name());
        ASSERT_EQ(x.ClassName(), y.ClassName());
        // Containers are compared by name, since the pointers belong to different forms. An empty
        // name can stand for no container because no component may have one.
        EXPECT_EQ(x.Container() ? x.Container()->Name() : "",
                  y.Container() ? y.Container()->Name() : "");
        // For a reference, get must yield something both forms share, such as the name; a pointer
        // would differ between them.
        for (const auto& property : x.Properties())
            EXPECT_EQ(property.get(x), property.get(y)) << x.Name() << "." << property.name;
    }
}

TEST(ComponentTextTest, EveryPropertySurvivesWriteAndRead) {
    const auto original = EveryPropertySet();
    std::set<std::string> changed; // class.property
    for (const auto& component : original->Components()) {
        // Each component is measured against a new one of its class. A property counts as tried as
        // soon as one component of the class has it changed, so several components may share the
        // work.
        const auto fresh = CreateComponent(component->ClassName());
        for (const auto& property : component->Properties())
            if (!(property.get(*component) == property.get(*fresh)))
                changed.insert(std::string(component->ClassName()) + "." + property.name);
    }
    // Makes the round trip below meaningful: the writer omits defaults, so a property left at its
    // default would seem to survive even if the reader or writer did not know it.
    for (const auto className : RegisteredClasses)
        for (const auto& property : CreateComponent(className)->Properties())
            EXPECT_TRUE(changed.contains(std::string(className) + "." + property.name))
                << className << "." << property.name << " is left at its default";
    const std::string text = WriteComponentText(*original);
    const auto read = ReadComponentText(text);
    ExpectSameForms(*original, *read);
    // Writing the form that was read gives the same text again, so repeated saving does not alter
    // a description.
    EXPECT_EQ(WriteComponentText(*read), text);

    const auto& link = static_cast<const TKVBDetailLink&>(*read->FindComponent("Link1"));
    // The band's pointer back is not part of the text; reading has to restore it, and it must
    // point into the new form.
    EXPECT_EQ(static_cast<TKVBBand*>(read->FindComponent("Band1"))->DetailLink(), &link);
}

// A copy made component by component is the form its description reads back as; one of another
// class for some components leaves out what that class cannot take, or fails.
TEST(ComponentTextTest, ACopyIsTheFormItsDescriptionReadsBackAs) {
    const auto original = EveryPropertySet();
    // The first rule gives the class a component gets in the copy, the second tells whether a
    // property is left out. These keep every class and drop nothing.
    const FormCopyRules same{[](std::string_view name) { return std::string(name); },
                             [](const std::string&, const PropertyValue&) { return false; }};
    const auto copy = CopyForm(*original, same);
    ExpectSameForms(*ReadComponentText(WriteComponentText(*original)), *copy);
    EXPECT_EQ(WriteComponentText(*copy), WriteComponentText(*original));
    const auto& link = static_cast<const TKVBDetailLink&>(*copy->FindComponent("Link1"));
    EXPECT_EQ(static_cast<TKVBBand*>(copy->FindComponent("Band1"))->DetailLink(), &link);
    // References lead to the copy's own components and not back into the original.
    EXPECT_EQ(link.DataSource, copy->FindComponent("p5"));

    // The first five are set on the edit field alone. FormStyle belongs to the window, so the rule
    // is asked about window properties as well.
    const std::set<std::string> editing = {"EditMask", "ShowHint", "TagPop",
                                           "TagIndex", "OnClick",  "FormStyle"};
    const FormCopyRules plain{[](std::string_view name) {
                                  return name == "TKVBEditField" ? std::string("TKVBField")
                                                                 : std::string(name);
                              },
                              [&](const std::string& property, const PropertyValue&) {
                                  // The set is captured by reference, so it must live as long as
                                  // the rules are used.
                                  return editing.contains(property);
                              }};
    const auto report = CopyForm(*original, plain);
    // A TKVBEditField is also a TKVBField and would pass this cast, hence the check of the class
    // name after it.
    const auto* field = dynamic_cast<const TKVBField*>(report->FindComponent("p33"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->ClassName(), "TKVBField");
    EXPECT_EQ(field->Caption,
              static_cast<const TKVBField&>(*original->FindComponent("p33")).Caption);
    // Only the listed window property is missing from the copy; the others are carried over.
    EXPECT_EQ(report->WindowProperty("FormStyle"), nullptr);
    EXPECT_NE(report->WindowProperty("Caption"), nullptr);

    // The same change of class, but EditMask is no longer left out. TKVBField cannot take it, and
    // the copy fails instead of losing the value silently.
    const FormCopyRules keepingTheMask{
        plain.classOf, [&](const std::string& property, const PropertyValue&) {
            return property != "EditMask" && editing.contains(property);
        }};
    EXPECT_THROW(CopyForm(*original, keepingTheMask), ComponentError);
}

// Left and Top, and Width and Height where the class has them, are written even at their defaults,
// as with 65 and 17 for p1. Other properties appear only when changed. A font of the component's
// own is written whole, followed by ParentFont = False, while a changed brush gives just the part
// that differs.
TEST(ComponentTextTest, WriterWritesWhatDiffersFromANewComponent) {
    TKVBForm form("PIT37a", "TPIT37a");
    form.setWindowProperty("Caption", PropertyValue::String("Formularz (1/3): PIT-37"));
    form.setWindowProperty("PixelsPerInch", PropertyValue::Integer(96));
    auto& band = form.Add<TKVBBand>("Band1");
    band.Width = 793;
    band.Height = 1121;
    band.BandType = TKVBBandType::kvb_Detail;
    auto& label = form.Add<TKVBLabel>("Label1", &band);
    label.Left = 10;
    label.Top = 40;
    label.Caption = "1. Numer Identyfikacji Podatkowej";
    // Starts from the font the label has from its parents, so charset and colour are written with
    // their inherited values.
    TKVBFont font = label.Font();
    font.Name = "Arial";
    font.Height = -9;
    font.Style.fsBold = true;
    label.setFont(font);
    auto& rule = form.Add<TKVBShape>("Shape1", &band);
    rule.Width = 700;
    rule.Height = 1;
    // Written as one decimal number: 215 × 65536 + 215 × 256 + 215 = 14145495.
    rule.Brush.Color = RGBColor(215, 215, 215);
    auto& field = form.Add<TKVBEditField>("p1", &band);
    // Equal to the default, so no Tag line is expected.
    field.Tag = 0;
    field.Alignment = TAlignment::taCenter;
    field.AutoSize = false;
    field.Cursor = crHandPoint;
    field.Hint = "Kliknij";
    field.ShowHint = true;
    field.OnClick = "p1Click";
    // Differs from the form's own name by case alone, which is allowed: names need to be unique
    // among the components, and the form is not one of them. Placed on the form, it is written
    // after the end of Band1.
    auto& report = form.Add<TKVBReport>("pit37a");
    report.ReportTitle = "pit37a";

    EXPECT_EQ(WriteComponentText(form), "object PIT37a: TPIT37a\n"
                                        "  Caption = 'Formularz (1/3): PIT-37'\n"
                                        "  PixelsPerInch = 96\n"
                                        "  object Band1: TKVBBand\n"
                                        "    Left = 0\n"
                                        "    Top = 0\n"
                                        "    Width = 793\n"
                                        "    Height = 1121\n"
                                        "    BandType = kvb_Detail\n"
                                        "    object Label1: TKVBLabel\n"
                                        "      Left = 10\n"
                                        "      Top = 40\n"
                                        "      Width = 65\n"
                                        "      Height = 17\n"
                                        "      Caption = '1. Numer Identyfikacji Podatkowej'\n"
                                        "      Font.Charset = DEFAULT_CHARSET\n"
                                        "      Font.Color = clWindowText\n"
                                        "      Font.Height = -9\n"
                                        "      Font.Name = 'Arial'\n"
                                        "      Font.Style = [fsBold]\n"
                                        "      ParentFont = False\n"
                                        "    end\n"
                                        "    object Shape1: TKVBShape\n"
                                        "      Left = 0\n"
                                        "      Top = 0\n"
                                        "      Width = 700\n"
                                        "      Height = 1\n"
                                        "      Brush.Color = 14145495\n"
                                        "    end\n"
                                        "    object p1: TKVBEditField\n"
                                        "      Left = 0\n"
                                        "      Top = 0\n"
                                        "      Width = 65\n"
                                        "      Height = 17\n"
                                        "      Cursor = crHandPoint\n"
                                        "      Hint = 'Kliknij'\n"
                                        "      Alignment = taCenter\n"
                                        "      AutoSize = False\n"
                                        "      ShowHint = True\n"
                                        "      OnClick = p1Click\n"
                                        "    end\n"
                                        "  end\n"
                                        "  object pit37a: TKVBReport\n"
                                        "    Left = 0\n"
                                        "    Top = 0\n"
                                        "    ReportTitle = 'pit37a'\n"
                                        "  end\n"
                                        "end\n");
}

// The reader accepts more than the writer produces: a byte order mark, CRLF line ends, any case in
// keywords, classes, properties and values, hexadecimal numbers after "$", and sets without
// spaces. A text may mix quoted parts with character codes and go on in the next line after "+".
TEST(ComponentTextTest, ReaderTakesTheFormsOfValues) {
    const auto form =
        ReadComponentText("\xEF\xBB\xBF"
                          "OBJECT PIT37c: TPIT37c\r\n"
                          "  Color = clWindow\r\n"
                          "  Font.Height = -11\r\n"
                          "  Font.Name = 'MS Sans Serif'\r\n"
                          "  object Band1: tkvbband\r\n"
                          "    Width = 793\r\n"
                          "    Height = 1164\r\n"
                          "    Color = $00D7D7D7\r\n"
                          "    object p122: TKVBEditField\r\n"
                          "      Left = -3\r\n"
                          "      Caption = 'NIP, nazwisko ''i'' imię'#13#10'Urząd'#$105 +\r\n"
                          "        ' skarbowy'\r\n"
                          "      Font.Style = [fsBold,fsItalic]\r\n"
                          "      Font.Color = $FF000008\r\n"
                          "      wordwrap = true\r\n"
                          "      Layout = TLCENTER\r\n"
                          "    end\r\n"
                          "    object Label1: TKVBLabel\r\n"
                          "      Caption = ''\r\n"
                          "      Font.Style = []\r\n"
                          "    end\r\n"
                          "  end\r\n"
                          "end\r\n");
    EXPECT_EQ(form->Name(), "PIT37c");
    EXPECT_EQ(form->ClassName(), "TPIT37c");
    ASSERT_TRUE(form->WindowProperty("color"));
    // A window property keeps the value as written, here an identifier, and is not turned into a
    // colour.
    EXPECT_EQ(*form->WindowProperty("color"), PropertyValue::Identifier("clWindow"));
    // Font lines of the form go into its Font, from which components without a font of their own
    // draw.
    EXPECT_EQ(form->Font.Name, "MS Sans Serif");

    const auto& band = static_cast<const TKVBBand&>(*form->FindComponent("Band1"));
    // Hexadecimal D7 is 215 in all three parts of the colour.
    EXPECT_EQ(band.Color, RGBColor(215, 215, 215));
    EXPECT_EQ(band.Font(), form->Font);
    const auto& field = static_cast<const TKVBEditField&>(*form->FindComponent("p122"));
    EXPECT_EQ(field.Left, -3);
    // The doubled apostrophe becomes one, #13#10 becomes the line break and #$105 is the letter ą,
    // joined directly to the part that follows "+".
    EXPECT_EQ(field.Caption, "NIP, nazwisko 'i' imię\r\nUrządą skarbowy");
    EXPECT_TRUE(field.Font().Style.fsBold);
    EXPECT_TRUE(field.Font().Style.fsItalic);
    // The number $FF000008 and the name clWindowText stand for the same system colour.
    EXPECT_EQ(field.Font().Color, clWindowText);
    EXPECT_EQ(field.Font().Name, "MS Sans Serif") << "the rest of the font came from the band";
    // Giving any part of the font is enough to turn ParentFont off, though the description never
    // says so.
    EXPECT_FALSE(field.ParentFont());
    EXPECT_TRUE(field.WordWrap);
    EXPECT_EQ(field.Layout, TTextLayout::tlCenter);
    EXPECT_EQ(band.Controls().size(), 2u);
}

TEST(ComponentTextTest, ErrorsNameTheLine) {
    // In the row with text that is not UTF-8 the literal is cut after "\xF3" because the next
    // letter, d, is a hexadecimal digit and would be taken into the escape.
    struct Case {
        const char* text;
        int line;
        // The reason comes without the common opening, which the check adds along with the line
        // number.
        const char* reason;
    } cases[] = {
        {"", 1, "oczekiwano „object”"},
        {"obiekt F: TForm\nend\n", 1, "oczekiwano „object”"},
        {"object F TForm\nend\n", 1, "oczekiwano „:”"},
        {"object F: TForm\n  Caption = 'x'\n", 3, "brak „end” obiektu „F”"},
        {"object F: TForm\n  object L: TLabel\n  end\nend\n", 2,
         "Nieznana klasa komponentu „TLabel”"},
        {"object F: TForm\n  object L: TKVBLabel\n  end\nend\n", 2,
         "This component must be placed on a TKVBBand."},
        {"object F: TForm\n object B: TKVBBand\n  object C: TKVBBand\n  end\n end\nend\n", 3,
         "This component must be placed on a TForm."},
        {"object F: TForm\n object B: TKVBBand\n end\n object b: TKVBBand\n end\nend\n", 4,
         "Komponent o nazwie „b” już istnieje"},
        {"object F: TForm\n object B: TKVBBand\n  Colour = clRed\n end\nend\n", 3,
         "nieznana właściwość „Colour” klasy TKVBBand"},
        {"object F: TForm\n object B: TKVBBand\n  Height = '12'\n end\nend\n", 3,
         "Height: oczekiwano liczby całkowitej"},
        {"object F: TForm\n object B: TKVBBand\n  BandType = kvb_Body\n end\nend\n", 3,
         "BandType: nieznana wartość „kvb_Body”"},
        {"object F: TForm\n object B: TKVBBand\n  Font.Style = [fsBold fsItalic]\n end\nend\n", 3,
         "oczekiwano „,” lub „]”"},
        {"object F: TForm\n object B: TKVBBand\n  Color = clRed\n  Height 12\n end\nend\n", 4,
         "oczekiwano „=” po nazwie właściwości"},
        {"object F: TForm\n  Caption = 'bez końca\nend\n", 2,
         "niezamknięty tekst (brak apostrofu)"},
        {"object F: TForm\n  Caption = 'a' +\n  12\nend\n", 3, "oczekiwano tekstu po „+”"},
        {"object F: TForm\n  Caption = '\xA3"
         "\xF3"
         "d\xBF'\nend\n",
         2, "tekst nie jest zapisany w UTF-8"},
        {"object F: TForm\n  Caption = #0\nend\n", 2, "niepoprawny kod znaku po „#”"},
        {"object F: TForm\n  Left = 12a\nend\n", 2, "niepoprawna liczba"},
        {"object F: TForm\n  Left = 99999999999\nend\n", 2, "liczba poza zakresem"},
        {"object F: TForm\n  Left = ?\nend\n", 2, "nieoczekiwany znak „?”"},
        {"object F: TForm\n  Font.Size = 8\nend\n", 2, "nieznana właściwość „Font.Size”"},
        {"object F: TForm\nend\nobject G: TForm\nend\n", 3, "tekst za końcem opisu formularza"},
        {"object F: TForm\n object I: TKVBImage\n end\nend\n", 2,
         "This component must be placed on a TKVBBand."},
        {"object F: TForm\n object B: TKVBBand\n  object I: TKVBImage\n   Picture.Data = {0A0\n"
         "   }\n  end\n end\nend\n",
         4, "niepoprawne dane szesnastkowe"},
        {"object F: TForm\n object D: TKVBDetailLink\n  GroupBand = Band9\n end\nend\n", 3,
         "GroupBand: nie ma komponentu „Band9” właściwego rodzaju"},
    };
    for (const auto& c : cases) {
        try {
            ReadComponentText(c.text);
            ADD_FAILURE() << "read without error: " << c.text;
        } catch (const ComponentTextError& error) {
            EXPECT_EQ(error.line(), c.line) << c.text;
            EXPECT_EQ(error.what(), "Błąd w opisie formularza, wiersz " + std::to_string(c.line) +
                                        ": " + c.reason)
                << c.text;
        }
    }
}

TEST(ComponentTextTest, ReferencesMayNameLaterComponents) {
    // Link names Rows and p1 before either exists, so references can be resolved only once the
    // later objects are read. An unknown name is still reported at the line of its property, as
    // the last row of the error table shows.
    const auto form = ReadComponentText("object F: TForm\n"
                                        "  object Link: TKVBDetailLink\n"
                                        "    GroupBand = Rows\n"
                                        "    DataSource = p1\n"
                                        "  end\n"
                                        "  object Rows: TKVBBand\n"
                                        "    object p1: TKVBField\n"
                                        "    end\n"
                                        "  end\n"
                                        "end\n");
    const auto& link = static_cast<const TKVBDetailLink&>(*form->FindComponent("Link"));
    EXPECT_EQ(link.GroupBand(), form->FindComponent("Rows"));
    EXPECT_EQ(link.DataSource, form->FindComponent("p1"));
}

// The caption of a system field is derived, so the one in the description is overridden:
// kvb_FormName in the form Wydruk gives "#Wydruk#" and "cokolwiek" is lost.
TEST(ComponentTextTest, SysFieldCaptionFollowsItsTypeAfterReading) {
    const auto form = ReadComponentText("object Wydruk: TForm\n"
                                        "  object B: TKVBBand\n"
                                        "    object S: TKVBSysField\n"
                                        "      Caption = 'cokolwiek'\n"
                                        "      DataType = kvb_FormName\n"
                                        "    end\n"
                                        "  end\n"
                                        "end\n");
    EXPECT_EQ(static_cast<const TKVBSysField&>(*form->FindComponent("S")).Caption, "#Wydruk#");
}

} // namespace
