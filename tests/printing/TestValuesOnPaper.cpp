// Long realistic values on every page as they print: never cut, in the PDF exactly what is seen,
// and what cannot be shown whole even at the smallest size is named by the check before
// printing.
#include "FreshProgramFolder.h"
#include "PdfText.h"
#include "RunProgram.h"
#include "TempFolder.h"
#include "calc/WholeReturnCheck.h"
#include "catalogue/PageCatalogue.h"
#include "formengine/PageSetup.h"
#include "formengine/PdfExport.h"
#include "formengine/ReportOutput.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBReport.h"
#include "formengine/TPages.h"
#include "formengine/ValueFit.h"
#include "pages/PageDescriptions.h"
#include "printing/FindValuesTooLong.h"
#include "store/Windows1250.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

// The order counts: the first kWholeSurnameAddressCountry entries are the ones a wide field must
// show whole, so a new ordinary value belongs among them and the constant has to grow with it.
const char* const kLongValues[] = {
    "BRZĘCZYSZCZYKIEWICZ-KRZYŻANOWSKA",
    "KĘDZIERZYN-KOŹLE, UL. PIŁSUDSKIEGO 123A",
    "RZECZPOSPOLITA POLSKA",
    "DZIAŁALNOŚĆ USŁUGOWA W ZAKRESIE INSTALACJI ELEKTRYCZNYCH",
    "ZAKŁAD USŁUG REMONTOWO-BUDOWLANYCH KOWALSKI I WSPÓLNICY SPÓŁKA JAWNA",
};
// A surname, an address with its street and a country fit every field as wide as PIT/B's
// "Miejsce prowadzenia" (181 pixels).
constexpr int kWholeSurnameAddressCountry = 3;
constexpr int kWideField = 180;

// pdftotext measures from the top left corner of the page with y growing downwards, the same way
// as Qt, so its numbers go into a QRectF without being turned over.
struct Word {
    QRectF box; // points
    QString text;
};

// The words of every page, as poppler reads them from the PDF.
std::vector<std::vector<Word>> PdfWords(const std::string& pdf) {
    const QString boxes =
        QString::fromStdString(RunProgram("/usr/bin/pdftotext", {"-bbox", pdf, "-"}).out);
    // One pattern matches both the start of a page and a word, so a single pass in document order
    // is enough to know which page a word belongs to. The four numbers and the text are captured
    // only for a word.
    static const QRegularExpression item(
        QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<std::vector<Word>> pages;
    for (auto match = item.globalMatch(boxes); match.hasNext();) {
        const auto m = match.next();
        // A page opens a list even when no word follows, so index i stays page i. It also gives
        // pages.back() something to return, since words come inside a page.
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            pages.emplace_back();
            continue;
        }
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        // The output is XHTML, in which an ampersand is written as an entity. The values tested
        // hold no angle brackets, so no other entity needs turning back.
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        pages.back().push_back({QRectF(topLeft, bottomRight), text});
    }
    return pages;
}

// Poppler decides by itself where a word ends, so texts are compared with their blanks removed:
// "RZECZPOSPOLITA POLSKA" and the two words joined both become "RZECZPOSPOLITAPOLSKA".
QString WithoutBlanks(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// One page filled with one value in every text field.
struct FilledPage {
    std::string name;
    QString value;
    PageDescription page;
    // The report and the fields are raw pointers to components found through page, so they are
    // good only as long as this object keeps that page.
    TKVBReport* report = nullptr;
    std::vector<TKVBEditField*> fields;
};

} // namespace

class TestValuesOnPaper : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this once before the first test, so the page setup folder is the temporary one
    // by the time a report is prepared.
    void initTestCase() { UsePageSetupFolder(QString::fromStdString(folder_.path())); }

    void everyTextFieldShowsALongValueWholeAndUncut() {
        // Each pair of page and value becomes a filled page, all of them are printed into one PDF,
        // and the words poppler finds there are then matched with the fields by position. The
        // objects are held by pointer, so they stay in place while the vector grows.
        std::vector<std::unique_ptr<FilledPage>> filled;
        for (const PageInfo& info : AllPages()) {
            const std::string_view description = PageDescriptionText(info.className);
            if (description.empty())
                continue;
            for (const char* value : kLongValues) {
                auto page = std::make_unique<FilledPage>();
                page->name = info.pageName();
                page->value = QString::fromUtf8(value);
                // The description is read anew for each value, because one set of fields can carry
                // only one value when the reports are prepared together further down.
                page->page = ReadPageDescription(description);
                page->report = page->page.page->ComponentsOf<TKVBReport>().back();
                for (TKVBEditField* field : page->page.page->ComponentsOf<TKVBEditField>()) {
                    if (field->kind() != FieldKind::Text)
                        continue;
                    field->ResetValues();
                    field->Caption = value;
                    field->AddValue(value);
                    page->fields.push_back(field);
                }
                filled.push_back(std::move(page));
            }
        }
        // Five values on at least 36 described pages make 180 or more. Without this floor, a
        // catalogue that gave no descriptions would pass with nothing examined.
        QVERIFY(filled.size() >= 36 * std::size(kLongValues));
        std::vector<TKVBReport*> reports;
        for (const auto& page : filled)
            reports.push_back(page->report);
        TPages pictures;
        PrepareReports(reports, pictures);
        const std::string pdf = folder_.file("dlugie.pdf");
        QString error;
        QVERIFY2(WritePagesToPdf(pictures, QString::fromStdString(pdf), QString(), error),
                 qPrintable(error));
        const auto words = PdfWords(pdf);
        // From here on index i names the same page in filled, pictures and words, which needs one
        // picture for each report and one PDF page for each picture.
        QCOMPARE(int(words.size()), pictures.count());

        int whole = 0;
        int shortened = 0;
        for (std::size_t i = 0; i < filled.size(); ++i) {
            const FilledPage& page = *filled[i];
            const TDrawMetaFile& picture = pictures.at(int(i));
            // The last argument is the number of units to an inch; 72 gives the sheet in points,
            // the unit of the word boxes.
            const QRectF sheet =
                SheetOnPaper(PrinterPageLayout(), QSizeF(picture.width(), picture.height()),
                             pictures.inkBounds(), 72.0);
            // Points to one unit of the picture, used for both axes: a sheet 540 points wide
            // holding a picture 720 wide gives 0.75, so a room 100 wide covers 75 points.
            const double points = sheet.width() / picture.width();
            for (const TKVBEditField* field : page.fields) {
                const QRect room = ValueRoom(field->Parent(), *field);
                const QRectF area(sheet.x() + room.x() * points, sheet.y() + room.y() * points,
                                  room.width() * points, room.height() * points);
                QStringList inside;
                for (const Word& word : words[i]) {
                    // The centre decides which field a word belongs to. A word that sticks out
                    // over the edge is thus still counted here and fails the check below, whereas
                    // asking for the whole box at this point would quietly skip it.
                    if (!area.contains(word.box.center()))
                        continue;
                    inside << word.text;
                    // The whole word lies within the room: no glyph is cut at its edge.
                    QVERIFY2(
                        area.adjusted(-0.5, -1, 0.5, 1).contains(word.box),
                        qPrintable(QStringLiteral("%1 %2: %3")
                                       .arg(QString::fromStdString(page.name),
                                            QString::fromStdString(field->Name()), word.text)));
                }
                const QString drawn = WithoutBlanks(inside.join(QString()));
                const QString where =
                    QStringLiteral("%1 %2 „%3”: %4")
                        .arg(QString::fromStdString(page.name),
                             QString::fromStdString(field->Name()), page.value, inside.join(u' '));
                // Equal texts mean that the value was printed in full; everything after this
                // branch deals with a shortened one.
                if (drawn == WithoutBlanks(page.value)) {
                    ++whole;
                    continue;
                }
                // Too long even at the smallest size: it ends visibly where the room ends, and
                // the PDF holds no more than that.
                ++shortened;
                QVERIFY2(drawn.endsWith(u'…'), qPrintable(where));
                // What stands before the ellipsis must be the true beginning of the value:
                // "RZECZPOSP…" loses its last character and "RZECZPOSP" starts
                // "RZECZPOSPOLITAPOLSKA".
                QVERIFY2(WithoutBlanks(page.value).startsWith(drawn.chopped(1)), qPrintable(where));
                // The fitting rule, asked by itself about the same room, must agree that the value
                // does not fit, so paper and check cannot tell different stories.
                QVERIFY2(!FitValue(*field, page.value, room).whole, qPrintable(where));
                const bool usual = std::any_of(
                    std::begin(kLongValues), std::begin(kLongValues) + kWholeSurnameAddressCountry,
                    [&](const char* value) { return page.value == QString::fromUtf8(value); });
                // A surname, address or country may be shortened only in a field narrower than
                // 180: one of 120 passes, one of 181 fails. The two long business texts may be
                // shortened in a field of any width.
                QVERIFY2(!usual || field->Width < kWideField, qPrintable(where));
            }
        }
        // If nothing were recognised as whole, for instance because the fields and the words no
        // longer met, the shortened branch alone would prove little.
        QVERIFY(whole > 0);
        qInfo("%d values shown whole, %d shortened in fields too narrow", whole, shortened);
    }

    // "Sprawdź zeznanie" and the check before printing name the position whose value cannot
    // be shown whole, and say nothing of values that fit.
    void aValueTooLongEvenAtTheSmallestSizeIsNamedBeforePrinting() {
        const auto program = FreshProgramFolder();
        CurrentSetFile = "1.ip6";
        UseDataSetFile("");
        SetDeclarationKind(Declaration::PIT37);
        // The whole address typed into "16. Nr domu".
        const std::string tooLong = "KĘDZIERZYN-KOŹLE, UL. PIŁSUDSKIEGO 123A";
        // The set is written in Windows-1250, while this source is UTF-8. The conversion gives an
        // optional result, which may be dereferenced here because the Polish letters used all
        // exist in that code page.
        WriteBytes(DataSetPath(),
                   *Windows1250::fromUtf8("[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\nP16=" + tooLong +
                                          "\r\nP10=RZECZPOSPOLITA POLSKA\r\nP9=" +
                                          "BRZĘCZYSZCZYKIEWICZ-KRZYŻANOWSKA\r\n"));
        // CheckWholeReturn gets at the finder through this hook, while the direct call below does
        // not need it. The hook outlives the test, so it is set back to null once the check has
        // run.
        SetValuesTooLongFinder(FindValuesTooLong);
        const std::vector<ValueTooLong> found = FindValuesTooLong();
        // P10 and P9 hold long texts as well, but their fields are wide enough, so the one entry
        // must be P16.
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(QString::fromStdString(found[0].position), QStringLiteral("PIT-37, Poz.16"));
        const QString check = QString::fromStdString(CheckWholeReturn());
        SetValuesTooLongFinder(nullptr);
        QVERIFY2(check.contains(QStringLiteral("<b>PIT-37, Poz.16. Tekst za długi do wydruku</b>")),
                 qPrintable(check));
        QVERIFY(check.contains(QString::fromStdString("„" + tooLong + "”")));
        QVERIFY(!check.contains(QStringLiteral("Poz.10.")));
        QVERIFY(!check.contains(QStringLiteral("Poz.9.")));
    }

private:
    // Holds the page setup folder and the PDF for as long as the test object lives.
    TempFolder folder_;
};

QTEST_MAIN(TestValuesOnPaper)
#include "TestValuesOnPaper.moc"
