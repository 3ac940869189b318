// The page set-up of "&Ustawienia drukarki": the system dialog edits the one setting of the
// process, and printing and the PDF place every sheet by it.
#include "PageTestSupport.h"
#include "PdfText.h"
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

#include <functional>

namespace {

QPageLayout Layout(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation,
                   double margin) {
    return QPageLayout(QPageSize(paper), orientation, QMarginsF(margin, margin, margin, margin),
                       QPageLayout::Millimeter);
}

const QPageLayout kDefault = Layout(QPageSize::A4, QPageLayout::Portrait, 0);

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

// A sheet with a word 100 pixels from its left and top edges.
struct Sheet {
    std::unique_ptr<TKVBForm> form = std::make_unique<TKVBForm>("Strona", "TForm");
    TKVBReport* report = &form->Add<TKVBReport>("Report1");
    Sheet() {
        auto& band = AddBand(*form, "Band1", TKVBBandType::kvb_Detail, 0, 1121);
        AddText(*form, band, "Word", 100, 100, 300, 19, "Znacznik");
    }
};

} // namespace

class TestPageSetup : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { SetPrinterPageLayout(kDefault); }

    void startsAsA4PortraitWithoutMargins() {
        const QPageLayout layout = PrinterPageLayout();
        QCOMPARE(layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF());
    }

    void sheetsKeepTheirSizeOrShrinkEvenlyWithinTheMargins() {
        const QSizeF a4(210, 297);
        const double mm = 96 / 25.4;
        const struct {
            QPageLayout layout;
            QRectF sheet; // millimetres
        } cases[] = {
            {kDefault, {0, 0, 210, 297}},
            {Layout(QPageSize::A4, QPageLayout::Portrait, 10), {10, 10, 190, 190 * 297 / 210.0}},
            {Layout(QPageSize::A4, QPageLayout::Landscape, 0), {0, 0, 210 * 210 / 297.0, 210}},
            {Layout(QPageSize::Letter, QPageLayout::Portrait, 0), {0, 0, 210 * 279.4 / 297, 279.4}},
            {Layout(QPageSize::A3, QPageLayout::Portrait, 5), {5, 5, 210, 297}},
        };
        for (const auto& c : cases) {
            const QRectF at = SheetOnPaper(c.layout, a4, 96);
            const QRectF expected(c.sheet.x() * mm, c.sheet.y() * mm, c.sheet.width() * mm,
                                  c.sheet.height() * mm);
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

    // The word lies where the set-up puts the sheet, on paper and in the saved PDF alike.
    void printingAndPdfPlaceTheSheetAsSetUp() {
        TempFolder folder;
        SetPrinterPageLayout(Layout(QPageSize::A4, QPageLayout::Portrait, 20));
        const double scale = 170.0 / 210;
        const double pointsPerPixel = 72.0 / 96;
        const double expected = 20 * 72 / 25.4 + 100 * pointsPerPixel * scale;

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
            QVERIFY2(std::abs(x - expected) < 1.5, qPrintable(QString::number(x)));
            QVERIFY2(std::abs(y - expected) < 3, qPrintable(QString::number(y)));
        }

        SetPrinterPageLayout(Layout(QPageSize::A4, QPageLayout::Landscape, 0));
        QVERIFY(WritePagesToPdf(pages, QString::fromStdString(saved), QString(), error));
        QCOMPARE(QString::fromStdString(PdfInfo(saved, "Page size")),
                 QStringLiteral("842 x 595 pts (A4)"));
    }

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
