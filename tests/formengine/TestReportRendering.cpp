// Rendering reports into page pictures, onto the printer and into PDF.

#include "PageTestSupport.h"
#include "ScriptedDialogPresenter.h"
#include "TempFolder.h"
#include "formengine/ControlDrawing.h"
#include "formengine/FontMapping.h"
#include "formengine/LoadReportFile.h"
#include "formengine/PdfExport.h"
#include "formengine/ReportOutput.h"
#include "formengine/TKVBPrinter.h"
#include "formengine/TKVBSysField.h"
#include "formengine/TPages.h"

#include <QPrinter>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A report form: an A4 report and the bands the test adds.
struct Report {
    std::unique_ptr<TKVBForm> form = std::make_unique<TKVBForm>("Wydruk", "TForm");
    TKVBReport& report = form->Add<TKVBReport>("Report1");

    TKVBBand& band(const std::string& name, TKVBBandType type, int top, int height) {
        return AddBand(*form, name, type, top, height);
    }
    TKVBField& field(TKVBBand& band, const std::string& name, int left, int top,
                     std::initializer_list<std::string> values) {
        auto& field = AddControl<TKVBField>(*form, band, name, left, top, 150, 19);
        field.AutoSize = false;
        field.NoValue = "0,00";
        for (const auto& value : values)
            field.AddValue(value);
        return field;
    }
    TKVBLabel& text(TKVBBand& band, const std::string& caption, int left, int top) {
        return AddText(*form, band, "L" + std::to_string(form->Components().size()), left, top, 120,
                       19, caption);
    }
};

TPages Prepared(Report& r) {
    TPages pages;
    PrepareReport(r.report, pages, PrepareMode::Alone);
    return pages;
}

} // namespace

class TestReportRendering : public QObject {
    Q_OBJECT

private slots:
    void inkLandsExactlyOnFramesAndTexts() {
        Report r;
        auto& sheet = r.band("Band1", TKVBBandType::kvb_Detail, 0, 1121);
        AddControl<TKVBShape>(*r.form, sheet, "Frame", 100, 100, 300, 60);
        auto& grey = AddControl<TKVBShape>(*r.form, sheet, "Grey", 100, 200, 200, 30);
        grey.Brush.Color = RGBColor(215, 215, 215);
        grey.Pen.Style = TPenStyle::psClear;
        AddControl<TKVBShape>(*r.form, sheet, "Rule", 100, 300, 500, 1);
        AddControl<TKVBShape>(*r.form, sheet, "Upright", 700, 100, 1, 200);
        AddText(*r.form, sheet, "Caption", 120, 115, 200, 19, "Poz. 33");
        auto& amount = r.field(sheet, "p33", 450, 400, {"1234,50"});
        amount.Alignment = TAlignment::taRightJustify;
        auto& empty = r.field(sheet, "p34", 450, 450, {});
        empty.Alignment = TAlignment::taRightJustify;
        for (auto* f : {&amount, &empty}) {
            TKVBFont font = f->Font();
            font.Name = "Arial";
            font.Height = -16;
            f->setFont(font);
        }

        const TPages pages = Prepared(r);
        QCOMPARE(pages.count(), 1);
        const QImage image = Played(pages.at(0), 793, 1122);

        const QRect caption(120, 115, 200, 19);
        const QRect amountArea(450, 400, 150, 19);
        const QRect emptyArea(450, 450, 150, 19);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool frame = QRect(100, 100, 300, 60).contains(x, y) &&
                                   (x == 100 || x == 399 || y == 100 || y == 159);
                const bool greyBox = QRect(100, 200, 200, 30).contains(x, y);
                const bool rule = y == 300 && x >= 100 && x < 600;
                const bool upright = x == 700 && y >= 100 && y < 300;
                const bool text =
                    caption.contains(x, y) || amountArea.contains(x, y) || emptyArea.contains(x, y);
                if (frame || rule || upright) {
                    if (image.pixel(x, y) != qRgb(0, 0, 0))
                        QFAIL(qPrintable(QStringLiteral("no black at %1,%2").arg(x).arg(y)));
                } else if (greyBox) {
                    if (image.pixel(x, y) != qRgb(215, 215, 215))
                        QFAIL(qPrintable(QStringLiteral("no grey at %1,%2").arg(x).arg(y)));
                } else if (!text && !White(image, x, y)) {
                    QFAIL(qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
                }
            }
        // Each text is there: left-aligned from the left edge, amounts up to the right edge.
        const QRect captionInk = InkBounds(image, caption);
        QVERIFY(captionInk.width() > 40);
        QVERIFY(captionInk.left() <= 122);
        const QRect amountInk = InkBounds(image, amountArea);
        QVERIFY(amountInk.width() > 40);
        QVERIFY(amountInk.right() >= 597);
        const QRect emptyInk = InkBounds(image, emptyArea);
        QVERIFY2(emptyInk.width() > 20 && emptyInk.width() < amountInk.width(),
                 "a field without values prints its NoValue");
        QCOMPARE(TextsOf(pages.at(0))[2].text, QStringLiteral("0,00"));
    }

    void bandTallerThanThePageIsCutAtThePictureEdge() {
        Report r;
        auto& sheet = r.band("Band1", TKVBBandType::kvb_Detail, 0, 1164);
        auto& bottom = AddControl<TKVBShape>(*r.form, sheet, "Bottom", 0, 1100, 793, 64);
        bottom.Brush.Color = clBlack;
        const TPages pages = Prepared(r);
        QCOMPARE(pages.count(), 1);
        QCOMPARE(pages.at(0).width(), 793);
        QCOMPARE(pages.at(0).height(), 1122);
        const QImage image = Played(pages.at(0), 793, 1200);
        QVERIFY(Inked(image, 400, 1121));
        QCOMPARE(InkBounds(image, QRect(0, 1122, 793, 78)), QRect());
    }

    void lengthsScaleWithTheFractionCutOff() {
        const DeviceScale at600 = DeviceScale::ForResolution(600, 600);
        QCOMPARE(at600.toDeviceX(19), 118);
        QCOMPARE(at600.toDeviceY(16), 100);
        QCOMPARE(at600.toDevice(19, 19, 19, 1), QRect(QPoint(118, 118), QPoint(236, 124)));
        QCOMPARE(DeviceFont(TKVBFont{1, clBlack, -16, "Arial", {}}, at600.y).pixelSize(), 100);
    }

    void controlsAtPrinterResolution() {
        Report r;
        auto& sheet = r.band("Band1", TKVBBandType::kvb_Detail, 0, 1121);
        AddControl<TKVBShape>(*r.form, sheet, "Box", 19, 19, 19, 1);
        TDrawMetaFile canvas(4960, 7016);
        DrawBandControls(canvas, sheet, QRect(0, 0, 4956, 7006),
                         DeviceScale::ForResolution(600, 600), TextSource::PrintText,
                         TClipMode::cm_Clip);
        QCOMPARE(std::get<ShapeCommand>(canvas.commands().at(0)).rect,
                 QRect(QPoint(118, 118), QPoint(236, 124)));
    }

    void marginsTurnIntoWholePixels() {
        Report r;
        r.report.setLeftMarginMM(10);  // 37.795 + 0.5 → 38
        r.report.setTopMarginMM(5);    // 18.898 + 0.5 → 19
        r.report.setRightMarginMM(10); // the band ends 38 pixels short of its width
        auto& sheet = r.band("Band1", TKVBBandType::kvb_Detail, 0, 200);
        AddControl<TKVBShape>(*r.form, sheet, "Corner", 0, 0, 10, 10);
        AddControl<TKVBShape>(*r.form, sheet, "Across", 700, 20, 93, 10);
        const TPages pages = Prepared(r);
        const auto& commands = pages.at(0).commands();
        QCOMPARE(std::get<ShapeCommand>(commands.at(0)).rect, QRect(38, 19, 10, 10));
        QCOMPARE(std::get<ShapeCommand>(commands.at(1)).rect,
                 QRect(QPoint(738, 39), QPoint(754, 48)));
    }

    void prepareModesAppendOrStartAfresh() {
        Report first;
        first.text(first.band("B", TKVBBandType::kvb_Detail, 0, 100), "pierwszy", 0, 0);
        Report middle;
        middle.text(middle.band("B", TKVBBandType::kvb_Detail, 0, 100), "środkowy", 0, 0);
        Report last;
        last.text(last.band("B", TKVBBandType::kvb_Detail, 0, 100), "ostatni", 0, 0);

        TPages pages;
        PrepareReport(first.report, pages, PrepareMode::First);
        PrepareReport(last.report, pages, PrepareMode::Last);
        QCOMPARE(pages.count(), 2);
        QCOMPARE(TextsOf(pages.at(1)).at(0).text, QStringLiteral("ostatni"));

        PrepareReport(first.report, pages, PrepareMode::First);
        PrepareReport(middle.report, pages, PrepareMode::Middle);
        PrepareReport(last.report, pages, PrepareMode::Last);
        QCOMPARE(pages.count(), 3);
        QCOMPARE(TextsOf(pages.at(1)).at(0).text, QStringLiteral("środkowy"));

        PrepareReport(middle.report, pages, PrepareMode::Alone);
        QCOMPARE(pages.count(), 1);
        QCOMPARE(TextsOf(pages.at(0)).at(0).text, QStringLiteral("środkowy"));
    }

    void detailBandRepeatsForEveryValueRow() {
        Report r;
        auto& header = r.band("Header", TKVBBandType::kvb_DetailHeader, 0, 20);
        r.text(header, "nagłówek", 0, 0);
        auto& rows = r.band("Rows", TKVBBandType::kvb_Detail, 30, 30);
        rows.SecondBandResize = 10;
        r.field(rows, "p1", 0, 5, {"A", "B"});
        r.field(rows, "p2", 200, 5, {"X"});
        auto& footer = r.band("Footer", TKVBBandType::kvb_DetailFooter, 100, 20);
        r.text(footer, "stopka", 0, 0);

        const TPages pages = Prepared(r);
        QCOMPARE(pages.count(), 1);
        QStringList drawn;
        for (const auto& text : TextsOf(pages.at(0)))
            drawn << QStringLiteral("%1@%2").arg(text.text).arg(text.rect.top());
        // Header 0..19; rows at 21 (30 high) and 52 (40 high); footer at 93.
        QCOMPARE(drawn, QStringList({"nagłówek@0", "A@26", "X@26", "B@57", "X@57", "stopka@93"}));
        QCOMPARE(rows.Height, 40);
        QCOMPARE(rows.SecondBandResize, 0);
        QCOMPARE(header.Tag, 1);
        QCOMPARE(rows.Tag, 1);
        QCOMPARE(footer.Tag, 1);
    }

    void bandsWithEqualTopsKeepComponentOrder() {
        Report r;
        r.text(r.band("Second", TKVBBandType::kvb_Title, 50, 20), "trzeci", 0, 0);
        r.text(r.band("First", TKVBBandType::kvb_Title, 10, 20), "pierwszy", 0, 0);
        r.text(r.band("Same", TKVBBandType::kvb_Title, 50, 20), "czwarty", 0, 0);
        r.text(r.band("Early", TKVBBandType::kvb_Title, 10, 20), "drugi", 0, 0);
        QStringList order;
        for (const auto& text : TextsOf(Prepared(r).at(0)))
            order << text.text;
        QCOMPARE(order, QStringList({"pierwszy", "drugi", "trzeci", "czwarty"}));
    }

    void pagesGetHeadersFootersAndRepeatedDetailHeaders() {
        Report r;
        auto& pageHeader = r.band("PH", TKVBBandType::kvb_PageHeader, 0, 50);
        auto& pageNumber = AddControl<TKVBSysField>(*r.form, pageHeader, "Page", 700, 0, 50, 19);
        pageNumber.setDataType(TKVBSysDataType::kvb_PageNum);
        auto& pageFooter = r.band("PF", TKVBBandType::kvb_PageFooter, 2000, 40);
        r.text(pageFooter, "stopka strony", 0, 0);
        r.text(r.band("DH", TKVBBandType::kvb_DetailHeader, 60, 30), "kolumny", 0, 0);
        auto& rows = r.band("Rows", TKVBBandType::kvb_Detail, 100, 30);
        std::initializer_list<std::string> none;
        auto& row = r.field(rows, "p1", 0, 0, none);
        for (int i = 1; i <= 60; ++i)
            row.AddValue(std::to_string(i));

        const TPages pages = Prepared(r);
        QCOMPARE(pages.count(), 2);
        int rowsPrinted = 0;
        for (int page = 0; page < pages.count(); ++page) {
            const TDrawMetaFile& picture = pages.at(page);
            QCOMPARE(RectOf(picture, QString::number(page + 1)).top(), 0);
            QCOMPARE(RectOf(picture, QStringLiteral("kolumny")).top(), 51);
            QCOMPARE(RectOf(picture, QStringLiteral("stopka strony")).top(), 1122 - 40);
            for (const auto& text : TextsOf(picture)) {
                bool number = false;
                const int value = text.text.toInt(&number);
                if (number && text.rect.left() == 0) {
                    ++rowsPrinted;
                    QVERIFY(text.rect.bottom() < 1122 - 40);
                    QVERIFY(value > 0);
                }
            }
        }
        QCOMPARE(rowsPrinted, 60);
    }

    void newPageBandEndsThePage() {
        Report r;
        r.text(r.band("D1", TKVBBandType::kvb_Detail, 0, 30), "jeden", 0, 0);
        r.band("Break", TKVBBandType::kvb_NewPage, 40, 10);
        r.text(r.band("D2", TKVBBandType::kvb_Detail, 60, 30), "dwa", 0, 0);
        const TPages pages = Prepared(r);
        QCOMPARE(pages.count(), 2);
        QCOMPARE(TextsOf(pages.at(0)).at(0).text, QStringLiteral("jeden"));
        QCOMPARE(TextsOf(pages.at(1)).at(0).text, QStringLiteral("dwa"));
    }

    void altColorFillsEverySecondDrawing() {
        Report r;
        auto& rows = r.band("Rows", TKVBBandType::kvb_Detail, 0, 20);
        rows.AltColor = true;
        rows.Color = clSilver;
        r.field(rows, "p1", 0, 0, {"a", "b", "c", "d"});
        std::vector<QRect> fills;
        const TPages pages = Prepared(r); // the page's commands live as long as the pages
        for (const auto& command : pages.at(0).commands())
            if (const auto* fill = std::get_if<FillCommand>(&command))
                fills.push_back(fill->rect);
        QCOMPARE(fills.size(), std::size_t(2));
        QCOMPARE(fills[0], QRect(0, 21, 793, 20));
        QCOMPARE(fills[1], QRect(0, 63, 793, 20));
    }

    void clipModes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QRect>("crossing"); // the label across the band's bottom
        QTest::addColumn<bool>("outsideDrawn");
        QTest::addColumn<int>("nextTop"); // where the following band starts

        QTest::newRow("clip") << int(TClipMode::cm_Clip) << QRect(0, 90, 120, 10) << false << 101;
        QTest::newRow("expand") << int(TClipMode::cm_Expand) << QRect(0, 90, 120, 19) << true
                                << 171;
        QTest::newRow("overwrite")
            << int(TClipMode::cm_Overwrite) << QRect(0, 90, 120, 19) << true << 101;
    }

    void clipModes() {
        QFETCH(int, mode);
        QFETCH(QRect, crossing);
        QFETCH(bool, outsideDrawn);
        QFETCH(int, nextTop);

        Report r;
        auto& band = r.band("B", TKVBBandType::kvb_Title, 0, 100);
        band.ClipMode = TClipMode(mode);
        r.text(band, "na krawędzi", 0, 90);
        AddControl<TKVBShape>(*r.form, band, "Outside", 0, 150, 50, 20);
        r.text(r.band("Next", TKVBBandType::kvb_Title, 200, 20), "dalej", 0, 0);

        const TPages pages = Prepared(r);
        QCOMPARE(RectOf(pages.at(0), QStringLiteral("na krawędzi")), crossing);
        bool outside = false;
        for (const auto& command : pages.at(0).commands())
            outside = outside || std::holds_alternative<ShapeCommand>(command);
        QCOMPARE(outside, outsideDrawn);
        QCOMPARE(RectOf(pages.at(0), QStringLiteral("dalej")).top(), nextTop);
    }

    void invisibleControlsAreNotPrinted() {
        Report r;
        auto& band = r.band("B", TKVBBandType::kvb_Detail, 0, 100);
        r.text(band, "widać", 0, 0);
        r.text(band, "ukryty", 0, 30).visible = false;
        const auto texts = TextsOf(Prepared(r).at(0));
        QCOMPARE(texts.size(), std::size_t(1));
        QCOMPARE(texts[0].text, QStringLiteral("widać"));
    }

    void canvasWithoutPageListFails() {
        TKVBPrinter& printer = TKVBPrinter::instance();
        printer.setPictureMode(true);
        printer.setPageList(nullptr);
        try {
            printer.canvas();
            QFAIL("a canvas without a page list");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("Nie można przygotować strony wydruku: brak listy stron."));
        }
    }

    void printerModeRendersAtThePrintersResolution() {
        TempFolder folder;
        Report r;
        r.report.ReportTitle = "PIT_37_1/3";
        auto& sheet = r.band("Band1", TKVBBandType::kvb_Detail, 0, 1121);
        r.text(sheet, "Poz. 1", 19, 19);
        TKVBPrinter& printer = TKVBPrinter::instance();
        const QString file = QString::fromStdString(folder.file("wydruk.pdf"));
        printer.printer().setOutputFormat(QPrinter::PdfFormat);
        printer.printer().setOutputFileName(file);
        QSignalSpy jobs(&printer, &TKVBPrinter::jobStarted);

        PrintReports({&r.report}, QStringLiteral("PIT-37 KOWALSKI JAN"));

        QCOMPARE(jobs.count(), 1);
        QCOMPARE(jobs.at(0).at(0).toString(), QStringLiteral("PIT-37 KOWALSKI JAN"));
        QCOMPARE(printer.printer().docName(), QStringLiteral("PIT-37 KOWALSKI JAN"));
        QCOMPARE(printer.scale.x, printer.resolutionX / 96.0);
        QVERIFY(printer.resolutionX >= 300);
        QCOMPARE(printer.pageCount(), 1);
        const QByteArray pdf = QByteArray::fromStdString(ReadBytes(folder.file("wydruk.pdf")));
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), 1);
    }

    void pdfHoldsOneSheetPerPictureWithEmbeddedFonts() {
        TempFolder folder;
        Report r;
        r.text(r.band("D1", TKVBBandType::kvb_Detail, 0, 30), "Urząd skarbowy", 0, 0);
        r.band("Break", TKVBBandType::kvb_NewPage, 40, 10);
        r.text(r.band("D2", TKVBBandType::kvb_Detail, 60, 30), "Łódź", 0, 0);
        const TPages pages = Prepared(r);
        QString error;
        const QString path = QString::fromStdString(folder.file("zeznanie.pdf"));
        QVERIFY(WritePagesToPdf(pages, path, QStringLiteral("PIT-37"), error));
        QCOMPARE(error, QString());
        const QByteArray pdf = QByteArray::fromStdString(ReadBytes(folder.file("zeznanie.pdf")));
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(pdf.count("/Type /Page\n"), 2);
        QVERIFY(pdf.contains("/FontFile2"));
        QVERIFY(pdf.contains("LiberationSans-Bold"));
        QVERIFY(pdf.contains("/MediaBox [0 0 595"));
        QVERIFY2(!pdf.contains("/Subtype /Image"), "text stays text");
    }

    void pdfThatCannotBeWrittenLeavesNothing() {
        TempFolder folder;
        Report r;
        r.band("D1", TKVBBandType::kvb_Detail, 0, 30);
        const TPages pages = Prepared(r);
        QString error;
        const QString path = QString::fromStdString(folder.file("brak/zeznanie.pdf"));
        QVERIFY(!WritePagesToPdf(pages, path, QString(), error));
        QVERIFY(error.startsWith(QStringLiteral("Nie można zapisać pliku")));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!WritePagesToPdf(TPages(), QString::fromStdString(folder.file("pusty.pdf")),
                                 QString(), error));
        QCOMPARE(error, QStringLiteral("Brak stron do zapisania."));
    }

    void loadReportFileShowsReadErrors() {
        TempFolder folder;
        auto& boxes = ScriptedDialogPresenter::install();
        WriteBytes(folder.file("all.r76"), "object F: TForm\n  object R: TKVBReport\n"
                                           "    Orientation = poSideways\n  end\nend\n");
        QVERIFY(!LoadReportFile(QString::fromStdString(folder.file("all.r76"))));
        QVERIFY(!LoadReportFile(QString::fromStdString(folder.file("brak.r76"))));
        WriteBytes(folder.file("dobry.r76"),
                   "object F: TForm\n  object R: TKVBReport\n  end\nend\n");
        const auto loaded = LoadReportFile(QString::fromStdString(folder.file("dobry.r76")));
        QVERIFY(loaded && loaded->report);
        const auto calls = boxes.calls;
        RestoreDefaultDialogPresenter();

        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].caption, QStringLiteral("Błąd"));
        QCOMPARE(calls[0].kind, QStringLiteral("!"));
        QCOMPARE(calls[0].text,
                 QStringLiteral("Błąd w opisie formularza, wiersz 3: Orientation: nieznana "
                                "wartość „poSideways”"));
    }
};

QTEST_MAIN(TestReportRendering)
#include "TestReportRendering.moc"
