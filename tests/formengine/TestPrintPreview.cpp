// The print preview, driven with keys and clicks on the real window.

#include "PageTestSupport.h"
#include "TempFolder.h"
#include "formengine/MagnifierCursors.h"
#include "formengine/TKVBPodglad.h"
#include "formengine/TKVBPrinter.h"
#include "formengine/TPrevForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A one-page report with its title written on it.
struct PageReport {
    std::unique_ptr<TKVBForm> form;
    TKVBReport* report = nullptr;

    explicit PageReport(const std::string& title) {
        form = std::make_unique<TKVBForm>("Strona", "TForm");
        report = &form->Add<TKVBReport>("Report1");
        report->ReportTitle = title;
        auto& band = AddBand(*form, "Band1", TKVBBandType::kvb_Detail, 0, 1121);
        AddText(*form, band, "Title", 100, 100, 300, 19, title);
    }
};

// Waits inside the print dialog's own loop for it to appear and acts on it.
class PrintDialogDriver {
public:
    explicit PrintDialogDriver(std::function<void(QPrintDialog&)> action)
        : action_(std::move(action)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    bool seen = false;

private:
    void poll() {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer_.stop();
        seen = true;
        action_(*dialog);
    }

    std::function<void(QPrintDialog&)> action_;
    QTimer timer_;
};

void TypeInto(QSpinBox* box, int value) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::number(value));
}

// Chooses pages from-to in the dialog and prints.
std::function<void(QPrintDialog&)> PrintPages(int from, int to) {
    return [from, to](QPrintDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QRadioButton*>(QStringLiteral("printRange")),
                          Qt::LeftButton);
        TypeInto(dialog.findChild<QSpinBox*>(QStringLiteral("to")), to);
        TypeInto(dialog.findChild<QSpinBox*>(QStringLiteral("from")), from);
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    };
}

QImage CursorPicture(const QWidget* widget) {
    return widget->cursor().pixmap().toImage();
}

} // namespace

class TestPrintPreview : public QObject {
    Q_OBJECT

private:
    std::vector<std::unique_ptr<PageReport>> reports_;
    QPointer<TPrevForm> window_;
    std::unique_ptr<TempFolder> folder_;

    TPrevForm& window() { return *window_; }
    TKVBPodglad& view() { return window_->OknoPodglad(); }
    QToolButton* button(const char* name) {
        return window_->findChild<QToolButton*>(QLatin1String(name));
    }
    void key(int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); }
    void clickPage(Qt::MouseButton button) {
        QTest::mouseClick(view().pageBox(), button, {}, QPoint(20, 20));
    }
    void closeAndWait() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void init() {
        folder_ = std::make_unique<TempFolder>();
        reports_.clear();
        std::vector<TKVBReport*> reports;
        for (const char* title : {"PIT_37_1/3", "PIT_37_2/3", "PIT_37_3/3"}) {
            reports_.push_back(std::make_unique<PageReport>(title));
            reports.push_back(reports_.back()->report);
        }
        window_ = new TPrevForm;
        window_->prepare(reports);
        window_->open(0);
        QVERIFY(QTest::qWaitForWindowActive(window_));
        QPrinter& printer = TKVBPrinter::instance().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(folder_->file("wydruk.pdf")));
    }

    void cleanup() {
        delete window_;
        reports_.clear();
        folder_.reset();
    }

    void opensOnTheFirstPageAt75() {
        QCOMPARE(window().windowTitle(), QStringLiteral("Podgląd wydruku"));
        QVERIFY(window().isMaximized());
        QVERIFY(window().windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(window().pageLabelText(), QStringLiteral("Strona : 1/3"));
        QCOMPARE(view().pageCount(), 3);
        QCOMPARE(view().zoom(), 75);
        QCOMPARE(view().pageBox()->size(), QSize(595, 842)); // 594.75 and 841.5, halves to even
        QCOMPARE(CursorPicture(view().pageBox()),
                 MagnifierCursor(QStringLiteral("LUPA75")).pixmap().toImage());
        QVERIFY(button("spbzoom") &&
                button("spbzoom")->toolTip() == QStringLiteral("powiększenie"));
    }

    void keysTurnPages() {
        const std::pair<int, const char*> steps[] = {
            {Qt::Key_PageDown, "Strona : 2/3"}, {Qt::Key_PageDown, "Strona : 3/3"},
            {Qt::Key_PageDown, "Strona : 3/3"}, {Qt::Key_Home, "Strona : 1/3"},
            {Qt::Key_PageUp, "Strona : 1/3"},   {Qt::Key_End, "Strona : 3/3"},
            {Qt::Key_PageUp, "Strona : 2/3"},
        };
        const int scrolled = view().verticalScrollBar()->value();
        for (const auto& [pressed, label] : steps) {
            key(pressed);
            QCOMPARE(window().pageLabelText(), QLatin1String(label));
        }
        QCOMPARE(view().currentPage(), 2);
        QCOMPARE(view().verticalScrollBar()->value(), scrolled);
    }

    void buttonsTurnPages() {
        const std::pair<const char*, const char*> steps[] = {
            {"spbPop", "Strona : 1/3"},      {"spbNast", "Strona : 2/3"},
            {"spbOstatni", "Strona : 3/3"},  {"spbNast", "Strona : 3/3"},
            {"spbPierwsza", "Strona : 1/3"},
        };
        for (const auto& [name, label] : steps) {
            QTest::mouseClick(button(name), Qt::LeftButton);
            QCOMPARE(window().pageLabelText(), QLatin1String(label));
        }
    }

    void clicksOnThePageZoomInAndOut() {
        const std::pair<Qt::MouseButton, int> steps[] = {
            {Qt::LeftButton, 100}, {Qt::LeftButton, 150},  {Qt::LeftButton, 200},
            {Qt::LeftButton, 200}, {Qt::RightButton, 150}, {Qt::RightButton, 100},
            {Qt::RightButton, 75}, {Qt::RightButton, 50},  {Qt::RightButton, 50},
        };
        for (const auto& [mouse, zoom] : steps) {
            clickPage(mouse);
            QCOMPARE(view().zoom(), zoom);
            QCOMPARE(CursorPicture(view().pageBox()),
                     MagnifierCursor(QStringLiteral("LUPA%1").arg(zoom)).pixmap().toImage());
        }
        view().setZoom(25);
        QCOMPARE(view().zoom(), 25);
        clickPage(Qt::LeftButton);
        clickPage(Qt::RightButton);
        QCOMPARE(view().zoom(), 25); // a zoom off the steps stays
        for (const int refused : {24, 201, 25}) {
            view().setZoom(refused);
            QCOMPARE(view().zoom(), 25);
        }
    }

    void zoomMenuSetsTheZoom() {
        QTest::mouseClick(button("spbzoom"), Qt::LeftButton);
        QMenu* menu = window().findChild<QMenu*>();
        QTRY_VERIFY(menu->isVisible());
        QToolButton* zoom = button("spbzoom");
        QCOMPARE(menu->pos(), zoom->parentWidget()->mapToGlobal(zoom->pos() + QPoint(10, 30)));
        QStringList items;
        for (QAction* action : menu->actions())
            items << action->text();
        QCOMPARE(items, QStringList({"200", "150", "100", "75", "50"}));
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(menu->actions()[1]).center());
        QCOMPARE(view().zoom(), 150);
    }

    void pageBoxIsPlacedInTheView() {
        const int narrow = view().pageBox()->width();
        QCOMPARE(view().pageBox()->x(), int(std::nearbyint((view().width() - narrow - 30) / 2.0)));
        QCOMPARE(view().pageBox()->y(), 15);

        view().setZoom(200);
        QCOMPARE(view().pageBox()->size(), QSize(1586, 2244));
        QCOMPARE(view().pageBox()->x(), 15);
        QCOMPARE(view().horizontalRange(), 1586 + 30);
        QCOMPARE(view().verticalRange(), 2244 + 30);
        QCOMPARE(view().horizontalScrollBar()->maximum(), 1616 - view().viewport()->width());
    }

    void arrowKeysScroll() {
        view().setZoom(200);
        QScrollBar* across = view().horizontalScrollBar();
        QScrollBar* down = view().verticalScrollBar();
        const std::tuple<int, QScrollBar*, int> steps[] = {
            {Qt::Key_Right, across, 8}, {Qt::Key_Right, across, 16}, {Qt::Key_Left, across, 8},
            {Qt::Key_Left, across, 0},  {Qt::Key_Down, down, 8},     {Qt::Key_Down, down, 16},
            {Qt::Key_Up, down, 8},      {Qt::Key_Up, down, 0},
        };
        for (const auto& [pressed, bar, value] : steps) {
            key(pressed);
            QCOMPARE(bar->value(), value);
        }
        across->setValue(18);
        key(Qt::Key_Left);
        QCOMPARE(across->value(), 10);
        key(Qt::Key_Left);
        QCOMPARE(across->value(), 0);
        across->setValue(across->maximum() - 3);
        key(Qt::Key_Right);
        QCOMPARE(across->value(), across->maximum());
    }

    void escapeAndExitClose() {
        key(Qt::Key_Escape);
        closeAndWait();
        QVERIFY(!window_);

        init();
        QTest::mouseClick(button("spWyjscie"), Qt::LeftButton);
        closeAndWait();
        QVERIFY(!window_);
    }

    void printingAgainRendersTheChosenReports() {
        QSignalSpy jobs(&TKVBPrinter::instance(), &TKVBPrinter::jobStarted);
        PrintDialogDriver driver(PrintPages(2, 3));
        QTest::mouseClick(button("spDrukuj"), Qt::LeftButton);
        QVERIFY(driver.seen);
        QCOMPARE(jobs.count(), 2);
        QCOMPARE(jobs.at(0).at(0).toString(), QStringLiteral("PIT_37_2/3"));
        QCOMPARE(jobs.at(1).at(0).toString(), QStringLiteral("PIT_37_3/3"));
        closeAndWait();
        QVERIFY(!window_);
    }

    void printingPicturesRefusesToClose() {
        window().open(1);
        QList<int> printed;
        QList<bool> closedWhilePrinting;
        connect(&view(), &TKVBPodglad::printingPage, this, [&](int page) {
            printed << page;
            closedWhilePrinting << window_->close();
        });
        PrintDialogDriver driver(PrintPages(1, 2));
        QTest::mouseClick(button("spDrukuj"), Qt::LeftButton);
        QVERIFY(driver.seen);
        QCOMPARE(printed, QList<int>({1, 2}));
        QCOMPARE(closedWhilePrinting, QList<bool>({false, false}));
        QCOMPARE(view().Title, QStringLiteral("Podgląd wydruku"));
        const QByteArray pdf = QByteArray::fromStdString(ReadBytes(folder_->file("wydruk.pdf")));
        QCOMPARE(pdf.count("/Type /Page\n"), 2);
        closeAndWait();
        QVERIFY(!window_);
    }

    void cancelledPrintDialogLeavesThePreviewOpen() {
        QSignalSpy jobs(&TKVBPrinter::instance(), &TKVBPrinter::jobStarted);
        PrintDialogDriver driver([](QPrintDialog& dialog) {
            QTest::mouseClick(
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                Qt::LeftButton);
        });
        QTest::mouseClick(button("spDrukuj"), Qt::LeftButton);
        QVERIFY(driver.seen);
        QCOMPARE(jobs.count(), 0);
        closeAndWait();
        QVERIFY(window_ && window_->isVisible());
    }
};

QTEST_MAIN(TestPrintPreview)
#include "TestPrintPreview.moc"
