// The page set-up of "&Ustawienia drukarki": the system dialog edits the one setting of the
// process, which a restart finds again, and printing and the PDF centre every sheet by it.
#include "PageTestSupport.h"
#include "PdfText.h"
#include "RunProgram.h"
#include "TempFolder.h"
#include "formengine/PageSetup.h"
#include "formengine/PdfExport.h"
#include "formengine/ReportOutput.h"
#include "formengine/TKVBPrinter.h"
#include "formengine/TPages.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <functional>

namespace {

QPageLayout Layout(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation,
                   double margin) {
    return QPageLayout(QPageSize(paper), orientation, QMarginsF(margin, margin, margin, margin),
                       QPageLayout::Millimeter);
}

const QPageLayout kDefault = Layout(QPageSize::A4, QPageLayout::Portrait, kDefaultMarginMM);
constexpr double kPixelsPerMM = 96 / 25.4;

// Runs the action on the page set-up dialog once it is shown.
void WhenPageSetupShows(std::function<void(QPageSetupDialog&)> action) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(*dialog);
        }
    });
    timer->start();
}

// A radio button takes clicks on its circle and its text only.
void ClickRadio(QWidget& dialog, const char* name) {
    auto* radio = dialog.findChild<QRadioButton*>(QLatin1String(name));
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

// An A4 sheet framed along its edges, with a word 100 pixels from its left and top edges.
struct Sheet {
    std::unique_ptr<TKVBForm> form = std::make_unique<TKVBForm>("Strona", "TForm");
    TKVBReport* report = &form->Add<TKVBReport>("Report1");
    Sheet() {
        auto& band = AddBand(*form, "Band1", TKVBBandType::kvb_Detail, 0, 1122);
        AddControl<TKVBShape>(*form, band, "Frame", 0, 0, 793, 1122);
        AddText(*form, band, "Word", 100, 100, 300, 19, "Znacznik");
    }
};

} // namespace

class TestPageSetup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UsePageSetupFolder(QString::fromStdString(folder_.path())); }
    void cleanup() { SetPrinterPageLayout(kDefault); }

    void startsAsA4PortraitWithMarginsForTheUnprintableBorder() {
        TempFolder fresh;
        UsePageSetupFolder(QString::fromStdString(fresh.path()));
        const QPageLayout layout = PrinterPageLayout();
        UsePageSetupFolder(QString::fromStdString(folder_.path()));
        QCOMPARE(layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(6, 6, 6, 6));
    }

    // The ink of an A4 sheet (its form's frame from 8 to 747 pixels across, 8 to 1108 down) is
    // centred within the margins, at its own size where it fits, evenly smaller where not.
    void sheetsAreCentredAndShrinkEvenlyWithinTheMargins() {
        const QSizeF sheet(793, 1122);
        const QRectF ink(8, 8, 740, 1101);
        const double inkWidth = 740 / kPixelsPerMM;
        const double inkHeight = 1101 / kPixelsPerMM;
        const auto centred = [&](double paperWidth, double paperHeight, double margin) {
            const double scale = std::min({1.0, (paperWidth - 2 * margin) / inkWidth,
                                           (paperHeight - 2 * margin) / inkHeight});
            const double left = (paperWidth - inkWidth * scale) / 2 - 8 / kPixelsPerMM * scale;
            const double top = (paperHeight - inkHeight * scale) / 2 - 8 / kPixelsPerMM * scale;
            return QRectF(left, top, 793 / kPixelsPerMM * scale, 1122 / kPixelsPerMM * scale);
        };
        const struct {
            QPageLayout layout;
            QRectF sheet; // millimetres
        } cases[] = {
            {kDefault, centred(210, 297, 6)},
            {Layout(QPageSize::A4, QPageLayout::Portrait, 0), centred(210, 297, 0)},
            {Layout(QPageSize::A4, QPageLayout::Portrait, 20), centred(210, 297, 20)},
            {Layout(QPageSize::A4, QPageLayout::Landscape, 6), centred(297, 210, 6)},
            {Layout(QPageSize::Letter, QPageLayout::Portrait, 6), centred(215.9, 279.4, 6)},
            {Layout(QPageSize::A3, QPageLayout::Portrait, 5), centred(297, 420, 5)},
        };
        QCOMPARE(centred(297, 420, 5).width(), 793 / kPixelsPerMM); // A3 holds it at its size
        for (const auto& c : cases) {
            const QRectF at = SheetOnPaper(c.layout, sheet, ink, 96);
            const QRectF expected(c.sheet.x() * kPixelsPerMM, c.sheet.y() * kPixelsPerMM,
                                  c.sheet.width() * kPixelsPerMM, c.sheet.height() * kPixelsPerMM);
            QVERIFY2(std::abs(at.x() - expected.x()) < 0.01 &&
                         std::abs(at.y() - expected.y()) < 0.01 &&
                         std::abs(at.width() - expected.width()) < 0.01 &&
                         std::abs(at.height() - expected.height()) < 0.01,
                     qPrintable(c.layout.pageSize().name()));
        }
    }

    void theDialogEditsTheSettingOfTheProcess() {
        WhenPageSetupShows([](QPageSetupDialog& dialog) {
            ClickRadio(dialog, "landscape");
            auto* left = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("leftMargin"));
            left->setFocus();
            QTest::keyClick(left, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(left, QStringLiteral("20"));
            QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        QVERIFY(EditPageSetup(nullptr));
        QCOMPARE(PrinterPageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(qRound(PrinterPageLayout().margins(QPageLayout::Millimeter).left()), 20);
        QCOMPARE(TKVBPrinter::instance().printer().pageLayout().orientation(),
                 QPageLayout::Landscape);

        WhenPageSetupShows([](QPageSetupDialog& dialog) {
            ClickRadio(dialog, "portrait");
            QTest::mouseClick(
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                Qt::LeftButton);
        });
        QVERIFY(!EditPageSetup(nullptr));
        QCOMPARE(PrinterPageLayout().orientation(), QPageLayout::Landscape);
    }

    // The set-up chosen in the dialog is what the next start of the program finds.
    void theSetUpSurvivesARestart() {
        TempFolder program;
        UsePageSetupFolder(QString::fromStdString(program.path()));
        WhenPageSetupShows([](QPageSetupDialog& dialog) {
            ClickRadio(dialog, "landscape");
            auto* top = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("topMargin"));
            top->setFocus();
            QTest::keyClick(top, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(top, QStringLiteral("15"));
            QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        QVERIFY(EditPageSetup(nullptr));
        const QPageLayout chosen = PrinterPageLayout();
        QCOMPARE(PageSetupFile(), QString::fromStdString(program.file("drukarka.ini")));

        UsePageSetupFolder(QString::fromStdString(folder_.path()));
        QCOMPARE(PrinterPageLayout().orientation(), QPageLayout::Portrait);
        UsePageSetupFolder(QString::fromStdString(program.path())); // the program starts again
        const QPageLayout restarted = PrinterPageLayout();
        UsePageSetupFolder(QString::fromStdString(folder_.path()));
        QCOMPARE(restarted.orientation(), QPageLayout::Landscape);
        QCOMPARE(restarted.pageSize().id(), QPageSize::A4);
        QCOMPARE(qRound(restarted.margins(QPageLayout::Millimeter).top()), 15);
        QCOMPARE(restarted.margins(QPageLayout::Millimeter),
                 chosen.margins(QPageLayout::Millimeter));

        // velcli started from the same folder prints on the paper chosen.
        const std::string velcli = program.file("velcli");
        std::filesystem::copy_file(VELCLI_PROGRAM, velcli);
        const std::string pdf = program.file("zeznanie.pdf");
        const ProgramResult run =
            RunProgram(velcli, {"pdf", std::string(DOCS_FOLDER) + "/przyklad-pit37.ip6", pdf});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QString::fromStdString(PdfInfo(pdf, "Page size")),
                 QStringLiteral("842 x 595 pts (A4)"));
    }

    void aDamagedSetUpFileGivesTheDefault() {
        TempFolder program;
        WriteBytes(program.file("drukarka.ini"),
                   "[Wydruk]\nSzerokoscMM=abc\nWysokoscMM=-4\nMarginesLewyMM=500\n");
        UsePageSetupFolder(QString::fromStdString(program.path()));
        const QPageLayout layout = PrinterPageLayout();
        UsePageSetupFolder(QString::fromStdString(folder_.path()));
        QCOMPARE(layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(6, 6, 6, 6));
    }

    // The word lies where the set-up puts the sheet, on paper and in the saved PDF alike: the
    // sheet's frame fills the width within margins of 20 mm and stands centred down the paper.
    void printingAndPdfPlaceTheSheetAsSetUp() {
        TempFolder folder;
        SetPrinterPageLayout(Layout(QPageSize::A4, QPageLayout::Portrait, 20));
        const double scale = 170.0 / (793 / kPixelsPerMM);
        const double pointsPerPixel = 72.0 / 96;
        const double expectedX = 20 * 72 / 25.4 + 100 * pointsPerPixel * scale;
        const double top = (297 - 1122 / kPixelsPerMM * scale) / 2;
        const double expectedY = top * 72 / 25.4 + 100 * pointsPerPixel * scale;

        Sheet sheet;
        QPrinter& printer = TKVBPrinter::instance().printer();
        ApplyPageSetup(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const std::string printed = folder.file("wydruk.pdf");
        printer.setOutputFileName(QString::fromStdString(printed));
        PrintReports({sheet.report}, QStringLiteral("PIT-37"));

        TPages pages;
        PrepareReport(*sheet.report, pages, PrepareMode::Alone);
        const std::string saved = folder.file("zeznanie.pdf");
        QString error;
        QVERIFY(WritePagesToPdf(pages, QString::fromStdString(saved), QString(), error));

        for (const std::string& pdf : {printed, saved}) {
            QCOMPARE(QString::fromStdString(PdfInfo(pdf, "Page size")),
                     QStringLiteral("595 x 842 pts (A4)"));
            const auto [x, y] = PdfWordAt(pdf, 1, "Znacznik");
            QVERIFY2(std::abs(x - expectedX) < 1.5, qPrintable(QString::number(x)));
            QVERIFY2(std::abs(y - expectedY) < 3, qPrintable(QString::number(y)));
        }

        SetPrinterPageLayout(Layout(QPageSize::A4, QPageLayout::Landscape, 0));
        QVERIFY(WritePagesToPdf(pages, QString::fromStdString(saved), QString(), error));
        QCOMPARE(QString::fromStdString(PdfInfo(saved, "Page size")),
                 QStringLiteral("842 x 595 pts (A4)"));
    }

private:
    TempFolder folder_; // where this test keeps its page set-up

    void pdfNamesComeFromTheReturn() {
        const std::pair<const char*, const char*> cases[] = {
            {"PIT-37 KOWALSKI JAN", "PIT-37_KOWALSKI_JAN_2006.pdf"},
            {"PIT-36 WIŚNIEWSKI  PIOTR", "PIT-36_WIŚNIEWSKI_PIOTR_2006.pdf"},
            {"PIT-40 FIRMA A/B: \"X\"", "PIT-40_FIRMA_A_B_X_2006.pdf"},
            {"", "Zeznanie_2006.pdf"},
        };
        for (const auto& [title, name] : cases)
            QCOMPARE(PdfFileName(QString::fromUtf8(title)), QString::fromUtf8(name));
    }
};

QTEST_MAIN(TestPageSetup)
#include "TestPageSetup.moc"
