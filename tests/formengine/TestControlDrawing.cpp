// The painter: shapes, texts and pictures on screen and in page pictures.

#include "PageTestSupport.h"
#include "formengine/FontMapping.h"
#include "formengine/FormPainter.h"
#include "formengine/ReportOutput.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBImage.h"
#include "formengine/TPages.h"
#include "formengine/ValueFit.h"

#include <QBuffer>
#include <QFontInfo>
#include <QtTest>

Q_DECLARE_METATYPE(TKVBShapeType)

namespace {

using Points = QList<QPoint>;

// A sheet of 400 × 300 pixels with one band; controls are added by the tests.
struct Sheet {
    TKVBForm form{"PIT37b", "TPIT37b"};
    TKVBBand& band = AddBand(form, "Band1", TKVBBandType::kvb_Detail, 0, 300, 400);

    QImage painted() const {
        QImage image = WhiteImage(400, 300);
        QPainter painter(&image);
        PaintForm(painter, form);
        return image;
    }
};

// The ink of one label with the text, as painted on screen.
QImage LabelInk(const std::string& caption, std::function<void(TKVBLabel&)> setUp) {
    Sheet sheet;
    auto& label = AddText(sheet.form, sheet.band, "Label1", 100, 100, 200, 60, caption);
    setUp(label);
    return sheet.painted();
}

QString WithoutBreaks(QString text) {
    text.replace(QStringLiteral("-\n"), QStringLiteral("-"));
    return text.replace(u'\n', u' ');
}

std::string BitmapBytes(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

} // namespace

class TestControlDrawing : public QObject {
    Q_OBJECT

private slots:
    void formFontsAreDrawnWithTheirTwins_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("Arial Narrow") << "Arial Narrow"
                                      << "Liberation Sans Narrow";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans";
        QTest::newRow("letter case") << "arial"
                                     << "Liberation Sans";
    }

    void formFontsAreDrawnWithTheirTwins() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        TKVBFont font;
        font.Name = name.toStdString();
        font.Height = -16;
        font.Style.fsBold = true;
        const QFont q = DeviceFont(font, 1.0);
        QCOMPARE(QFontInfo(q).family(), family);
        QVERIFY(QFontInfo(q).bold());
        QCOMPARE(q.pixelSize(), 16);

        InstallFontSubstitutes();
        QFont widgetFont(name);
        widgetFont.setPixelSize(11);
        QCOMPARE(QFontInfo(widgetFont).family(), family);
    }

    void fontHeightAsCellOrCharacter() {
        TKVBFont font;
        font.Name = "Arial";
        font.Height = 19; // the cell: ascent + descent
        const int em = DeviceFont(font, 1.0).pixelSize();
        QVERIFY2(em >= 16 && em <= 18, qPrintable(QString::number(em)));
        font.Height = 0;
        QCOMPARE(DeviceFont(font, 1.0).pixelSize(), 11);
    }

    void shapes_data() {
        QTest::addColumn<TKVBShapeType>("shape");
        QTest::addColumn<QSize>("size"); // placed at 20, 20
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<QRect>("ink");
        QTest::addColumn<Points>("inked");
        QTest::addColumn<Points>("white");

        using S = TKVBShapeType;
        QTest::newRow("rule 1 high: a horizontal line")
            << S::stRectangle << QSize(100, 1) << 1 << QRect(20, 20, 100, 1) << Points{}
            << Points{};
        QTest::newRow("1 × 1: a vertical line one pixel long")
            << S::stRectangle << QSize(1, 1) << 1 << QRect(20, 20, 1, 1) << Points{} << Points{};
        QTest::newRow("rule 1 wide: a vertical line")
            << S::stRectangle << QSize(1, 50) << 1 << QRect(20, 20, 1, 50) << Points{} << Points{};
        QTest::newRow("frame") << S::stRectangle << QSize(30, 20) << 1 << QRect(20, 20, 30, 20)
                               << Points{{20, 30}, {49, 30}, {35, 20}, {35, 39}}
                               << Points{{21, 21}, {48, 38}};
        QTest::newRow("thick frame stays inside")
            << S::stRectangle << QSize(30, 20) << 3 << QRect(20, 20, 30, 20)
            << Points{{22, 30}, {47, 30}, {35, 22}} << Points{{23, 23}, {46, 36}};
        QTest::newRow("square: centred in the control")
            << S::stSquare << QSize(60, 20) << 1 << QRect(40, 20, 20, 20)
            << Points{{40, 30}, {59, 30}} << Points{{50, 30}};
        QTest::newRow("round rectangle: corners cut")
            << S::stRoundRect << QSize(60, 40) << 1 << QRect(20, 20, 60, 40)
            << Points{{50, 20}, {20, 40}} << Points{{20, 20}, {79, 59}};
        QTest::newRow("round square")
            << S::stRoundSquare << QSize(60, 40) << 1 << QRect(30, 20, 40, 40) << Points{{50, 20}}
            << Points{{30, 20}};
        QTest::newRow("ellipse") << S::stEllipse << QSize(60, 20) << 1 << QRect(20, 20, 60, 20)
                                 << Points{{50, 20}, {20, 30}} << Points{{20, 20}, {50, 30}};
        QTest::newRow("circle") << S::stCircle << QSize(60, 20) << 1 << QRect(40, 20, 20, 20)
                                << Points{{50, 20}} << Points{{40, 20}, {50, 30}};
        QTest::newRow("line along the top")
            << S::stLineH << QSize(50, 30) << 1 << QRect(20, 20, 50, 1) << Points{} << Points{};
        QTest::newRow("line along the left")
            << S::stLineW << QSize(50, 30) << 1 << QRect(20, 20, 1, 30) << Points{} << Points{};
    }

    void shapes() {
        QFETCH(TKVBShapeType, shape);
        QFETCH(QSize, size);
        QFETCH(int, penWidth);
        QFETCH(QRect, ink);
        QFETCH(Points, inked);
        QFETCH(Points, white);

        Sheet sheet;
        auto& control = AddControl<TKVBShape>(sheet.form, sheet.band, "Shape1", 20, 20,
                                              size.width(), size.height());
        control.Shape = shape;
        control.Pen.Width = penWidth;
        const QImage image = sheet.painted();
        QCOMPARE(InkBounds(image, image.rect()), ink);
        if (ink.width() == 1 || ink.height() == 1)
            for (int y = ink.top(); y <= ink.bottom(); ++y)
                for (int x = ink.left(); x <= ink.right(); ++x)
                    QCOMPARE(image.pixel(x, y), qRgb(0, 0, 0));
        for (const QPoint& p : inked)
            QVERIFY2(Inked(image, p.x(), p.y()),
                     qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        for (const QPoint& p : white)
            QVERIFY2(White(image, p.x(), p.y()),
                     qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }

    void greyBoxWithClearPenIsFilledWhole() {
        Sheet sheet;
        auto& box = AddControl<TKVBShape>(sheet.form, sheet.band, "Grey", 20, 20, 30, 10);
        box.Pen.Style = TPenStyle::psClear;
        box.Brush.Color = RGBColor(215, 215, 215);
        const QImage image = sheet.painted();
        QCOMPARE(InkBounds(image, image.rect()), QRect(20, 20, 30, 10));
        QCOMPARE(image.pixel(20, 20), qRgb(215, 215, 215));
        QCOMPARE(image.pixel(49, 29), qRgb(215, 215, 215));
    }

    void labelAlignmentAndLayout_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QRect>("inkWithin"); // where the ink of "Poz" must lie

        const int left = int(TAlignment::taLeftJustify);
        const int right = int(TAlignment::taRightJustify);
        const int centre = int(TAlignment::taCenter);
        const int top = int(TTextLayout::tlTop);
        const int middle = int(TTextLayout::tlCenter);
        const int bottom = int(TTextLayout::tlBottom);
        QTest::newRow("left, top") << left << top << QRect(100, 100, 40, 20);
        QTest::newRow("right, top") << right << top << QRect(260, 100, 40, 20);
        QTest::newRow("centre, top") << centre << top << QRect(180, 100, 40, 20);
        QTest::newRow("left, centre") << left << middle << QRect(100, 120, 40, 20);
        QTest::newRow("left, bottom") << left << bottom << QRect(100, 140, 40, 20);
    }

    void labelAlignmentAndLayout() {
        QFETCH(int, alignment);
        QFETCH(int, layout);
        QFETCH(QRect, inkWithin);
        const QImage image = LabelInk("Poz", [&](TKVBLabel& l) {
            l.Alignment = TAlignment(alignment);
            l.Layout = TTextLayout(layout);
        });
        const QRect ink = InkBounds(image, image.rect());
        QVERIFY2(inkWithin.contains(ink), qPrintable(QStringLiteral("ink at %1,%2 %3×%4")
                                                         .arg(ink.x())
                                                         .arg(ink.y())
                                                         .arg(ink.width())
                                                         .arg(ink.height())));
        QVERIFY(ink.width() > 20);
    }

    void wordWrapBreaksLines() {
        const std::string text = "Urząd skarbowy, do którego adresowane jest zeznanie";
        const QRect wrapped = InkBounds(LabelInk(text, [](TKVBLabel& l) { l.WordWrap = true; }),
                                        QRect(0, 0, 400, 300));
        const QRect single = InkBounds(LabelInk(text, [](TKVBLabel&) {}), QRect(0, 0, 400, 300));
        QVERIFY(wrapped.height() > 2 * 16);
        QVERIFY(wrapped.right() < 300);
        QVERIFY(single.height() < 20);
        QCOMPARE(single.right(), 299); // a line too long is cut at the label's edge
    }

    void tabsExpandAndAmpersandsShow() {
        auto width = [](const std::string& text) {
            return InkBounds(LabelInk(text, [](TKVBLabel&) {}), QRect(0, 0, 400, 300)).width();
        };
        QVERIFY(width("A\tB") > width("A B") + 20);
        QVERIFY(width("&A") > width("A") + 5);
        QVERIFY(width("&&") > width("&"));
    }

    void opaqueLabelFillsItsRectangle() {
        const QImage image = LabelInk("", [](TKVBLabel& l) {
            l.Transparent = false;
            l.Color = clSilver;
        });
        QCOMPARE(InkBounds(image, image.rect()), QRect(100, 100, 200, 60));
        QCOMPARE(image.pixel(299, 159), qRgb(192, 192, 192));
    }

    void autoSizedLabelFitsItsText() {
        const QImage left = LabelInk("Poz. 12", [](TKVBLabel& l) { l.AutoSize = true; });
        const QImage right = LabelInk("Poz. 12", [](TKVBLabel& l) {
            l.AutoSize = true;
            l.Alignment = TAlignment::taRightJustify;
            l.Transparent = false;
            l.Color = clSilver;
        });
        QVERIFY(InkBounds(left, left.rect()).left() <= 102);
        const QRect fitted = InkBounds(right, right.rect());
        QCOMPARE(fitted.right(), 299); // keeps its right edge
        QVERIFY(fitted.left() > 200);
        QVERIFY(fitted.height() < 25);
    }

    void rotatedText_data() {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("shape"); // 1 taller than wide, 0 wider, -1 about square
        QTest::newRow("90") << 90 << 1;
        QTest::newRow("270") << 270 << 1;
        QTest::newRow("180") << 180 << 0;
        QTest::newRow("45") << 45 << -1;
        QTest::newRow("135") << 135 << -1;
        QTest::newRow("225") << 225 << -1;
        QTest::newRow("315") << 315 << -1;
    }

    void rotatedText() {
        QFETCH(int, angle);
        QFETCH(int, shape);
        const QImage image = LabelInk("Województwo", [&](TKVBLabel& l) {
            l.AutoSize = true;
            l.setEscapement(angle);
        });
        const QRect ink = InkBounds(image, image.rect());
        QVERIFY(!ink.isNull());
        if (shape >= 0)
            QCOMPARE(ink.height() > ink.width(), shape == 1);
        else
            QVERIFY(std::abs(ink.height() - ink.width()) < 20);
        // The auto-sized box starts at the label's corner and holds all the text.
        QVERIFY2(ink.left() >= 100 && ink.left() <= 106 && ink.top() >= 100 && ink.top() <= 106,
                 qPrintable(QStringLiteral("%1,%2").arg(ink.left()).arg(ink.top())));
    }

    void rotatedTextWithoutAutoSizeFollowsAlignment() {
        const QImage image = LabelInk("Rok", [](TKVBLabel& l) {
            l.setEscapement(90);
            l.Alignment = TAlignment::taRightJustify;
        });
        const QRect ink = InkBounds(image, image.rect());
        QVERIFY(ink.right() >= 290 && ink.right() <= 299);
    }

    void images() {
        QImage red(4, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        Sheet sheet;
        auto& stretched =
            AddControl<TKVBImage>(sheet.form, sheet.band, "Stretched", 10, 10, 20, 20);
        stretched.setPicture(BitmapBytes(red, "BMP"));
        auto& centred = AddControl<TKVBImage>(sheet.form, sheet.band, "Centred", 50, 10, 20, 20);
        centred.Stretch = false;
        centred.setPicture(BitmapBytes(red, "PNG"));
        auto& corner = AddControl<TKVBImage>(sheet.form, sheet.band, "Corner", 90, 10, 20, 20);
        corner.Stretch = false;
        corner.Center = false;
        corner.setPicture(BitmapBytes(red, "BMP"));
        AddControl<TKVBImage>(sheet.form, sheet.band, "Empty", 130, 10, 20, 20);
        const QImage image = sheet.painted();

        QCOMPARE(InkBounds(image, QRect(0, 0, 40, 40)), QRect(10, 10, 20, 20));
        QCOMPARE(InkBounds(image, QRect(40, 0, 40, 40)), QRect(58, 18, 4, 4));
        QCOMPARE(InkBounds(image, QRect(80, 0, 40, 40)), QRect(90, 10, 4, 4));
        // Not a bitmap: a dash-dot frame.
        QCOMPARE(InkBounds(image, QRect(120, 0, 40, 40)), QRect(130, 10, 20, 20));
        int gaps = 0;
        for (int x = 130; x < 150; ++x)
            gaps += White(image, x, 10) ? 1 : 0;
        QVERIFY(gaps > 0);
    }

    // A value in a 200 × 40 box whose caption takes its top 12 pixels, the field 19 pixels high at
    // its foot: as it stands when it fits, smaller on one line, on two lines below the caption,
    // and shortened visibly at the smallest size when nothing else holds it.
    void valuesShrinkOrWrapWithinTheirBox() {
        const struct {
            const char* value;
            int lines;
            bool smaller;
            bool whole;
        } cases[] = {
            {"KOWALSKA", 1, false, true},
            {"KĘDZIERZYN-KOŹLE, UL. POLNA 1", 1, true, true},
            {"KĘDZIERZYN-KOŹLE, UL. PIŁSUDSKIEGO 123A", 2, true, true},
            {"DZIAŁALNOŚĆ USŁUGOWA W ZAKRESIE INSTALACJI ELEKTRYCZNYCH, WODNO-KANALIZACYJNYCH, "
             "GAZOWYCH I CENTRALNEGO OGRZEWANIA ORAZ HANDEL MATERIAŁAMI BUDOWLANYMI",
             2, true, false},
        };
        for (const auto& c : cases) {
            Sheet sheet;
            AddControl<TKVBShape>(sheet.form, sheet.band, "Box", 10, 10, 200, 40);
            auto& caption =
                AddText(sheet.form, sheet.band, "Caption", 13, 12, 120, 10, "9. Nazwisko");
            caption.setFont(TKVBFont{1, clBlack, -9, "Arial", {}});
            auto& field = AddControl<TKVBField>(sheet.form, sheet.band, "p9", 12, 29, 196, 19);
            field.AutoSize = false;
            field.setFont(TKVBFont{1, clBlack, -16, "Arial", {true}});
            field.Caption = c.value;
            const QString value = QString::fromUtf8(c.value);
            const QRect room = ValueRoom(sheet.band, field);
            QCOMPARE(room, QRect(QPoint(12, 22), QPoint(207, 48)));
            const FittedValue fitted = FitValue(field, value, room);
            QCOMPARE(fitted.text.count(u'\n') + 1, c.lines);
            QCOMPARE(-fitted.font.Height < 16, c.smaller);
            QVERIFY(-fitted.font.Height >= kSmallestValuePixels);
            QCOMPARE(fitted.whole, c.whole);
            QVERIFY(room.contains(fitted.rect));
            QCOMPARE(WithoutBreaks(fitted.text) == value, c.whole);
            if (!c.whole)
                QVERIFY(fitted.text.endsWith(u'…'));
            // What is painted stays inside the box, below the caption.
            const QImage painted = sheet.painted();
            const QRect ink = InkBounds(painted, QRect(12, 22, 196, 27));
            QVERIFY2(QRect(12, 22, 196, 27).contains(ink), c.value);
        }
    }

    // Check boxes are squares, crossed when ticked; no bracket text is drawn.
    void checkBoxesAreDrawnSquares() {
        for (const char* value : {"[X]", "[  ]"}) {
            Sheet sheet;
            auto& box = AddControl<TKVBField>(sheet.form, sheet.band, "p6a", 21, 42, 12, 14);
            box.AutoSize = false;
            box.ResetValues();
            box.AddValue(value);
            TPages pages;
            PrepareReport(sheet.form.Add<TKVBReport>("Report1"), pages, PrepareMode::Alone);
            const TDrawMetaFile& picture = pages.at(0);
            QVERIFY(TextsOf(picture).empty());
            const QImage image = Played(picture, 400, 300);
            QCOMPARE(InkBounds(image, QRect(0, 0, 400, 300)), QRect(21, 43, 12, 12));
            QCOMPARE(Inked(image, 27, 49), value == std::string("[X]")); // the cross's middle
        }
    }

    void screenAndPictureAgreePixelForPixel() {
        TKVBForm form("PIT37a", "TPIT37a");
        auto& band = AddBand(form, "Band1", TKVBBandType::kvb_Detail, 0, 1121);
        auto& frame = AddControl<TKVBShape>(form, band, "Frame", 10, 40, 500, 60);
        frame.Brush.Color = RGBColor(215, 215, 215);
        AddControl<TKVBShape>(form, band, "Rule", 10, 120, 700, 1);
        AddText(form, band, "Caption", 14, 42, 300, 12, "1. Numer Identyfikacji Podatkowej");
        auto& wrapped = AddText(form, band, "Long", 14, 200, 180, 60,
                                "Urząd skarbowy, do którego adresowane jest zeznanie");
        wrapped.WordWrap = true;
        wrapped.Alignment = TAlignment::taCenter;
        auto& sized = AddText(form, band, "Sized", 600, 300, 80, 19, "Poz.\t77");
        sized.AutoSize = true;
        sized.Alignment = TAlignment::taRightJustify;
        auto& turned = AddText(form, band, "Turned", 20, 400, 30, 200, "Załącznik");
        turned.setEscapement(90);
        auto& field = AddText(form, band, "p1", 10, 54, 258, 19, "");
        for (auto* f :
             {&form.Add<TKVBEditField>("p33", &band), &form.Add<TKVBEditField>("p34", &band)}) {
            f->Left = 236;
            f->Top = f->Name() == "p33" ? 185 : 218;
            f->Width = 101;
            f->Height = 19;
            f->AutoSize = false;
            f->Alignment = TAlignment::taRightJustify;
            f->Layout = TTextLayout::tlCenter;
            f->Caption = f->Name() == "p33" ? "1234,50" : "0,00";
            f->AddValue(f->Caption);
        }
        field.Caption = "1234567890";
        auto& report = form.Add<TKVBReport>("pit37a");

        QImage screen = WhiteImage(793, 1122);
        {
            QPainter painter(&screen);
            PaintForm(painter, form);
        }
        TPages pages;
        PrepareReport(report, pages, PrepareMode::Alone);
        const QImage picture = Played(pages.at(0), 793, 1122);
        QVERIFY(InkBounds(screen, screen.rect()).width() > 600);
        QVERIFY(screen == picture);
    }
};

QTEST_MAIN(TestControlDrawing)
#include "TestControlDrawing.moc"
