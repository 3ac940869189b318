/*
 * Checks the component model in memory: enumerations, defaults, placement, fonts, links, pictures
 * and hit testing. Most cases build a TKVBForm and fill it through Add, which checks class, name
 * and container and throws ComponentError when one of them is wrong. A container is passed as a
 * pointer to a component already added, so bands are made before the controls that lie on them.
 * Add has a typed form and one taking the class name as text, which the tables of refused cases
 * use.
 */
#include "formengine/ComponentError.h"
#include "formengine/ComponentRegistry.h"
#include "formengine/TKVBBand.h"
#include "formengine/TKVBDetailLink.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBForm.h"
#include "formengine/TKVBImage.h"
#include "formengine/TKVBReport.h"
#include "formengine/TKVBShape.h"
#include "formengine/TKVBSysField.h"

#include <gtest/gtest.h>

namespace {

// Copies the names into a vector so that a whole list is compared at once and a failure prints
// both lists.
template <class E> std::vector<std::string_view> NamesOf() {
    const auto& names = EnumNames<E>::names;
    return {names.begin(), names.end()};
}

// These names are also the words used in form descriptions, such as "BandType = kvb_Detail", so a
// changed spelling would alter the text format.
TEST(ComponentModelTest, EnumerationsKeepTheirOrder) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(NamesOf<TKVBBandType>(),
              (V{"kvb_Title", "kvb_PageHeader", "kvb_DetailHeader", "kvb_Detail",
                 "kvb_DetailFooter", "kvb_PageFooter", "kvb_ReportFooter", "kvb_NewPage",
                 "kvb_GroupHeader", "kvb_GroupFooter"}));
    // The captions run parallel to the band types, so both lists must change together. One differs
    // by more than the prefix: kvb_NewPage is shown as "New Page", with a space.
    EXPECT_EQ(V(BandTypeCaptions.begin(), BandTypeCaptions.end()),
              (V{"Title", "PageHeader", "DetailHeader", "Detail", "DetailFooter", "PageFooter",
                 "ReportFooter", "New Page", "GroupHeader", "GroupFooter"}));
    EXPECT_EQ(NamesOf<TKVBSysDataType>(), (V{"kvb_Time", "kvb_Date", "kvb_DateTime", "kvb_PageNum",
                                             "kvb_Counter", "kvb_Count", "kvb_FormName"}));
    EXPECT_EQ(NamesOf<TKVBRulerType>(),
              (V{"kvb_none", "kvb_cmH", "kvb_cmHV", "kvb_cmV", "kvb_5mmH", "kvb_5mmHV", "kvb_5mmV",
                 "kvb_mmHV", "kvb_mmV", "kvb_mmH"}));
    EXPECT_EQ(NamesOf<TKVBShapeType>(),
              (V{"stRectangle", "stSquare", "stRoundRect", "stRoundSquare", "stEllipse", "stCircle",
                 "stLineH", "stLineW"}));
    EXPECT_EQ(NamesOf<TClipMode>(), (V{"cm_Clip", "cm_Expand", "cm_Overwrite"}));
    EXPECT_EQ(NamesOf<TPapersize>(), (V{"kvb_A4", "kvb_A5", "kvb_Legal", "kvb_Letter"}));
}

// Sizes are whole millimetres for portrait paper. The inch formats are cut, not rounded: Legal
// measures 215.9 × 355.6 mm and is kept as 215 × 355.
TEST(ComponentModelTest, PaperSizesInMillimetres) {
    const std::pair<TPapersize, std::pair<int, int>> cases[] = {
        {TPapersize::kvb_A4, {210, 297}},
        {TPapersize::kvb_A5, {148, 210}},
        {TPapersize::kvb_Legal, {215, 355}},
        {TPapersize::kvb_Letter, {215, 279}},
    };
    for (const auto& [paper, size] : cases) {
        EXPECT_EQ(PaperSize(paper).width, size.first);
        EXPECT_EQ(PaperSize(paper).height, size.second);
    }
}

TEST(ComponentModelTest, RegistryMakesTheNineClassesByName) {
    for (const auto name : RegisteredClasses) {
        const auto component = CreateComponent(name);
        // An assertion that ends the test, because the next line dereferences the component.
        ASSERT_TRUE(component) << name;
        EXPECT_EQ(component->ClassName(), name);
    }
    // Class names are found whatever their case, and the component reports the registered
    // spelling.
    EXPECT_EQ(CreateComponent("tkvblabel")->ClassName(), "TKVBLabel");
    // An unknown class gives null here rather than an exception. A name that is merely the start
    // of a registered one, as TKVBEdit is of TKVBEditField, does not match.
    EXPECT_FALSE(CreateComponent("TKVBEdit"));
    EXPECT_FALSE(CreateComponent("TLabel"));
}

// The writer leaves out most properties that equal those of a new component. A default changed
// here therefore also changes what descriptions already written mean when they are read.
TEST(ComponentModelTest, ConstructorDefaults) {
    TKVBForm form;
    // The reference is used after many further calls of Add, so components must keep their address
    // while the form grows.
    auto& band = form.Add<TKVBBand>("Band1");
    EXPECT_EQ(band.Align, TAlign::alTop);
    EXPECT_EQ(band.Color, clWhite);
    EXPECT_EQ(band.BandType, TKVBBandType::kvb_Title);
    EXPECT_FALSE(band.AltColor);
    EXPECT_EQ(band.Ruler, TKVBRulerType::kvb_cmHV);
    EXPECT_EQ(band.ClipMode, TClipMode::cm_Clip);
    EXPECT_EQ(band.SecondBandResize, 0);

    auto& label = form.Add<TKVBLabel>("Label1", &band);
    EXPECT_TRUE(label.visible);
    EXPECT_EQ(label.Layout, TTextLayout::tlTop);
    EXPECT_EQ(label.Alignment, TAlignment::taLeftJustify);
    EXPECT_TRUE(label.AutoSize);
    EXPECT_TRUE(label.Transparent);
    EXPECT_FALSE(label.WordWrap);
    EXPECT_EQ(label.Escapement(), 0);

    const auto& sys = form.Add<TKVBSysField>("Sys1", &band);
    EXPECT_EQ(sys.DataType(), TKVBSysDataType::kvb_Time);
    EXPECT_TRUE(sys.AutoSize);
    EXPECT_EQ(sys.Color, clWhite);
    EXPECT_TRUE(sys.Transparent);

    const auto& shape = form.Add<TKVBShape>("Shape1", &band);
    EXPECT_EQ(shape.Width, 65);
    EXPECT_EQ(shape.Height, 65);
    EXPECT_EQ(shape.Shape, TKVBShapeType::stRectangle);
    // A new pen and brush equal value-initialised ones, so the defaults live in TKVBPen and
    // TKVBBrush themselves.
    EXPECT_EQ(shape.Pen, TKVBPen{});
    EXPECT_EQ(shape.Brush, TKVBBrush{});

    const auto& image = form.Add<TKVBImage>("Image1", &band);
    EXPECT_EQ(image.Width, 100);
    EXPECT_EQ(image.Height, 100);
    EXPECT_FALSE(image.Autosize);
    EXPECT_TRUE(image.Center);
    EXPECT_TRUE(image.Stretch);

    const auto& field = form.Add<TKVBEditField>("p1", &band);
    EXPECT_EQ(field.TagPop, 0);
    EXPECT_EQ(field.TagIndex, 0);
    EXPECT_FALSE(field.ShowHint);
    EXPECT_TRUE(field.Values().empty());

    const auto& report = form.Add<TKVBReport>("Report1");
    EXPECT_EQ(report.Orientation, TPrinterOrientation::poPortrait);
    EXPECT_EQ(report.Papersize, TPapersize::kvb_A4);
    EXPECT_EQ(report.LeftMarginMM(), 0);
    EXPECT_EQ(report.RightMarginMM(), 0);
    EXPECT_EQ(report.TopMarginMM(), 0);
}

TEST(ComponentModelTest, ComponentsMustBePlacedWhereTheyBelong) {
    const std::string onBand = "This component must be placed on a TKVBBand.";
    const std::string onForm = "This component must be placed on a TForm.";
    TKVBForm form;
    auto& band = form.Add<TKVBBand>("Band1");
    auto& label = form.Add<TKVBLabel>("Label1", &band);
    auto& report = form.Add<TKVBReport>("Report1");

    struct Case {
        const char* className;
        TKVBComponent* container;
        // A std::string, so that the comparison with what() is by content and not by pointer.
        std::string message;
    } cases[] = {
        {"TKVBLabel", nullptr, onBand}, {"TKVBEditField", &label, onBand},
        {"TKVBShape", &report, onBand}, {"TKVBBand", &band, onForm},
        {"TKVBBand", &label, onForm},
    };
    // Every row uses the name "Second". Had a refused component kept its name, the next row would
    // fail for a different reason than the one expected.
    for (const auto& c : cases) {
        try {
            form.Add(c.className, "Second", c.container);
            // Reached only when Add did not throw. The failure is not fatal, so the remaining rows
            // still run.
            ADD_FAILURE() << c.className << " was placed";
        } catch (const ComponentError& error) {
            EXPECT_EQ(error.what(), c.message) << c.className;
        }
    }
    // A refused component leaves no trace, neither in the form's list nor among the band's
    // controls.
    EXPECT_EQ(form.Components().size(), 3u);
    EXPECT_EQ(band.Controls(), std::vector<TKVBControl*>{&label});
}

// A name must be an identifier and unique within the form without regard to case, so "P1" clashes
// with "p1". Lookup ignores case too, but the component keeps the spelling it was given.
TEST(ComponentModelTest, NamesAreIdentifiersUsedOnce) {
    TKVBForm form;
    auto& band = form.Add<TKVBBand>("Band1");
    form.Add<TKVBLabel>("p1", &band);
    EXPECT_THROW(form.Add<TKVBLabel>("P1", &band), ComponentError);
    EXPECT_THROW(form.Add<TKVBLabel>("", &band), ComponentError);
    EXPECT_THROW(form.Add<TKVBLabel>("1p", &band), ComponentError);
    EXPECT_THROW(form.Add<TKVBLabel>("p 2", &band), ComponentError);
    EXPECT_THROW(form.Add("TKVBEdit", "Ed1", &band), ComponentError);
    EXPECT_EQ(form.FindComponent("P1")->Name(), "p1");
    EXPECT_EQ(band.Controls().size(), 1u);
}

// Angles are stored as 0 to 359. In C++ the remainder of a negative number is not positive, so
// -725 leaves -5 and needs one more turn to become 355.
TEST(ComponentModelTest, EscapementIsBroughtIntoOneTurn) {
    const std::pair<int, int> cases[] = {{-30, 330}, {725, 5}, {0, 0},    {90, 90},
                                         {359, 359}, {360, 0}, {-360, 0}, {-725, 355}};
    TKVBForm form;
    auto& label = form.Add<TKVBLabel>("Label1", &form.Add<TKVBBand>("Band1"));
    for (const auto& [set, stored] : cases) {
        label.setEscapement(set);
        EXPECT_EQ(label.Escapement(), stored) << set;
    }
}

// A margin is taken when it is at least 0 and less than the side of the paper it runs along;
// otherwise the old value stays. On portrait A4, 210 wide, 209 is taken and 210 is not. Landscape
// swaps the sides, so a left margin of 296 fits and a top margin of 210 does not.
TEST(ComponentModelTest, MarginsThatDoNotFitAreIgnored) {
    struct Case {
        TPrinterOrientation orientation;
        TPapersize paper;
        void (TKVBReport::*set)(int);
        int (TKVBReport::*get)() const;
        int value;
        int stored; // the margin was 5 before
    } cases[] = {
        {TPrinterOrientation::poPortrait, TPapersize::kvb_A4, &TKVBReport::setLeftMarginMM,
         &TKVBReport::LeftMarginMM, 210, 5},
        {TPrinterOrientation::poPortrait, TPapersize::kvb_A4, &TKVBReport::setLeftMarginMM,
         &TKVBReport::LeftMarginMM, 209, 209},
        {TPrinterOrientation::poPortrait, TPapersize::kvb_A4, &TKVBReport::setLeftMarginMM,
         &TKVBReport::LeftMarginMM, -1, 5},
        {TPrinterOrientation::poPortrait, TPapersize::kvb_A4, &TKVBReport::setLeftMarginMM,
         &TKVBReport::LeftMarginMM, 0, 0},
        {TPrinterOrientation::poPortrait, TPapersize::kvb_A4, &TKVBReport::setRightMarginMM,
         &TKVBReport::RightMarginMM, 210, 5},
        {TPrinterOrientation::poPortrait, TPapersize::kvb_A4, &TKVBReport::setTopMarginMM,
         &TKVBReport::TopMarginMM, 297, 5},
        {TPrinterOrientation::poPortrait, TPapersize::kvb_A4, &TKVBReport::setTopMarginMM,
         &TKVBReport::TopMarginMM, 296, 296},
        {TPrinterOrientation::poLandscape, TPapersize::kvb_A4, &TKVBReport::setLeftMarginMM,
         &TKVBReport::LeftMarginMM, 296, 296},
        {TPrinterOrientation::poLandscape, TPapersize::kvb_A4, &TKVBReport::setTopMarginMM,
         &TKVBReport::TopMarginMM, 210, 5},
        {TPrinterOrientation::poPortrait, TPapersize::kvb_Letter, &TKVBReport::setRightMarginMM,
         &TKVBReport::RightMarginMM, 215, 5},
        {TPrinterOrientation::poPortrait, TPapersize::kvb_A5, &TKVBReport::setLeftMarginMM,
         &TKVBReport::LeftMarginMM, 148, 5},
    };
    for (const auto& c : cases) {
        TKVBForm form;
        auto& report = form.Add<TKVBReport>("Report1");
        (report.*c.set)(5);
        // The setter measures against the paper as it is at the call, so orientation and size must
        // be in place before the tested value is set. The earlier 5 fits the default paper.
        report.Orientation = c.orientation;
        report.Papersize = c.paper;
        (report.*c.set)(c.value);
        EXPECT_EQ((report.*c.get)(), c.stored) << c.value;
    }
}

TEST(ComponentModelTest, ParentFontComesFromTheBandAndTheForm) {
    TKVBForm form;
    form.Font.Name = "Arial";
    form.Font.Height = -13;
    auto& band = form.Add<TKVBBand>("Band1");
    auto& label = form.Add<TKVBLabel>("Label1", &band);
    EXPECT_TRUE(label.ParentFont());
    EXPECT_EQ(label.Font(), form.Font);

    TKVBFont bold = form.Font;
    bold.Style.fsBold = true;
    // Setting a font of its own detaches the label from its band. Turning ParentFont on again
    // drops that font and takes the band's.
    label.setFont(bold);
    EXPECT_FALSE(label.ParentFont());
    EXPECT_TRUE(label.Font().Style.fsBold);

    label.setParentFont(true);
    EXPECT_EQ(label.Font(), band.Font());
}

TEST(ComponentModelTest, GroupBandPointsBack) {
    TKVBForm form;
    auto& band = form.Add<TKVBBand>("Band1");
    auto& link = form.Add<TKVBDetailLink>("Link1");
    EXPECT_EQ(band.DetailLink(), nullptr);
    // The link goes through a setter because the band has to learn of it as well; the two pointers
    // must stay in step.
    link.setGroupBand(&band);
    EXPECT_EQ(link.GroupBand(), &band);
    EXPECT_EQ(band.DetailLink(), &link);
}

TEST(ComponentModelTest, ImageWithAutosizeTakesThePicturesSize) {
    // The headers of a 3 × 2 BMP and a 640 × 480 PNG.
    std::string bmp(26, '\0');
    // BMP stores numbers with the low byte first: the width is at byte 18 and the height at 22.
    // The bytes FE FF FF FF are -2, of which the size keeps 2.
    bmp[0] = 'B', bmp[1] = 'M', bmp[18] = 3, bmp[22] = char(0xFE), bmp[23] = char(0xFF),
    bmp[24] = char(0xFF), bmp[25] = char(0xFF); // height -2: stored top-down
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(16, '\0');
    // PNG stores the high byte first, the width ending at byte 19 and the height at 23: 0x0280 is
    // 640 and 0x01E0 is 480.
    png[18] = 0x02, png[19] = char(0x80), png[22] = 0x01, png[23] = char(0xE0);

    TKVBForm form;
    auto& image = form.Add<TKVBImage>("Image1", &form.Add<TKVBBand>("Band1"));
    image.setPicture(bmp);
    EXPECT_EQ(image.Width, 100) << "no Autosize";
    // The picture is set again after Autosize goes on, since setting it is the step expected to
    // adjust the size.
    image.Autosize = true;
    image.setPicture(bmp);
    EXPECT_EQ(image.Width, 3);
    EXPECT_EQ(image.Height, 2);
    image.setPicture(png);
    EXPECT_EQ(image.Width, 640);
    EXPECT_EQ(image.Height, 480);
    // Data of an unrecognised kind leaves the size as it was, here that of the PNG.
    image.setPicture("GIF89a");
    EXPECT_EQ(image.Width, 640);
    EXPECT_FALSE(BitmapSize("GIF89a"));
}

TEST(ComponentModelTest, ControlAtFindsTheTopmostVisibleControl) {
    TKVBForm form;
    auto& band = form.Add<TKVBBand>("Band1");
    band.Left = 10;
    band.Top = 20;
    band.Width = 300;
    band.Height = 200;
    // Frame lies under the other two, as controls added later are on top.
    auto& frame = form.Add<TKVBShape>("Frame", &band);
    frame.Left = 0, frame.Top = 0, frame.Width = 100, frame.Height = 100;
    auto& field = form.Add<TKVBEditField>("p1", &band);
    field.Left = 50, field.Top = 50, field.Width = 40, field.Height = 19;
    // Covers exactly the same area as p1 and was added later, so it would be found first if hidden
    // controls counted.
    auto& hidden = form.Add<TKVBLabel>("Hidden", &band);
    hidden.Left = 50, hidden.Top = 50, hidden.Width = 40, hidden.Height = 19;
    hidden.visible = false;

    // A control's position is relative to its band: 10 + 50 and 20 + 50 give 60 and 70 on the
    // sheet.
    EXPECT_EQ(field.SheetBounds(), (SheetRect{60, 70, 40, 19}));
    EXPECT_EQ(form.ControlAt(60, 70), &field);
    // The right and bottom edges are exclusive. With a width of 40 and a height of 19 the field
    // covers 60 to 99 and 70 to 88, so x = 100 already belongs to the frame beneath.
    EXPECT_EQ(form.ControlAt(99, 88), &field);
    EXPECT_EQ(form.ControlAt(100, 88), &frame);
    EXPECT_EQ(form.ControlAt(10, 20), &frame);
    EXPECT_EQ(form.ControlAt(200, 150), nullptr) << "bare band";
    EXPECT_EQ(form.ControlAt(5, 5), nullptr) << "outside every band";
}

} // namespace
