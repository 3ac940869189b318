// The print preview, driven with keys and clicks on the real window.

#include "PageTestSupport.h"
#include "PdfText.h"
#include "TempFolder.h"
#include "formengine/MagnifierCursors.h"
#include "formengine/PageSetup.h"
#include "formengine/TKVBPodglad.h"
#include "formengine/TKVBPrinter.h"
#include "formengine/TPrevForm.h"
#include "ScriptedDialogPresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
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

// Waits inside a modal dialog's own loop for it to appear and acts on it.
template <class Dialog> class DialogDriver {
public:
    explicit DialogDriver(std::function<void(Dialog&)> action)
        : action_(std::move(action)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    bool seen = false;

private:
    void poll() {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer_.stop();
        seen = true;
        action_(*dialog);
    }

    std::function<void(Dialog&)> action_;
    QTimer timer_;
};
using PrintDialogDriver = DialogDriver<QPrintDialog>;
using FileDialogDriver = DialogDriver<QFileDialog>;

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

void ClickOk(QDialog& dialog) {
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}

// Prints every page, `copies` times, collated or not.
std::function<void(QPrintDialog&)> PrintCopies(int copies, bool collate) {
    return [copies, collate](QPrintDialog& dialog) {
        TypeInto(dialog.findChild<QSpinBox*>(QStringLiteral("copies")), copies);
        auto* collation = dialog.findChild<QCheckBox*>(QStringLiteral("collate"));
        if (collation->isChecked() != collate)
            QTest::mouseClick(collation, Qt::LeftButton);
        ClickOk(dialog);
    };
}

// The title printed on each page of the PDF, page after page.
QStringList PrintedTitles(const std::string& pdf) {
    QStringList titles;
    for (int page = 1; page <= PdfPageCount(pdf); ++page)
        titles << QString::fromStdString(PdfText(pdf, page, page)).trimmed();
    return titles;
}

// Goes to the file's folder, types its name and saves. The folder holds no PDF yet, so no
// completion pops up over the dialog.
std::function<void(QFileDialog&)> SaveAs(const std::string& path, QString* proposed = nullptr) {
    return [path, proposed](QFileDialog& dialog) {
        const QFileInfo file(QString::fromStdString(path));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (proposed)
            *proposed = name->text();
        dialog.setDirectory(file.absolutePath());
        name->setFocus();
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, file.fileName());
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save),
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
        UsePageSetupFolder(QString::fromStdString(folder_->path()));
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
        printer.setOutputFileName(QString::fromStdString(printed()));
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

    std::string printed() const { return folder_->file("wydruk.pdf"); }

    void printingRendersTheChosenReportsAsOneJob() {
        window().setDocumentTitle(QStringLiteral("PIT-37 KOWALSKI JAN"));
        QSignalSpy jobs(&TKVBPrinter::instance(), &TKVBPrinter::jobStarted);
        PrintDialogDriver driver(PrintPages(2, 3));
        QTest::mouseClick(button("spDrukuj"), Qt::LeftButton);
        QVERIFY(driver.seen);
        QCOMPARE(jobs.count(), 1);
        QCOMPARE(jobs.at(0).at(0).toString(), QStringLiteral("PIT-37 KOWALSKI JAN"));
        QCOMPARE(PrintedTitles(printed()), QStringList({"PIT_37_2/3", "PIT_37_3/3"}));
        QCOMPARE(QString::fromStdString(PdfInfo(printed(), "Title")),
                 QStringLiteral("PIT-37 KOWALSKI JAN"));
        closeAndWait();
        QVERIFY(!window_);
    }

    void printingAThreePageReturnToAFileKeepsEveryPage() {
        PrintDialogDriver driver([](QPrintDialog& dialog) { ClickOk(dialog); });
        QTest::mouseClick(button("spDrukuj"), Qt::LeftButton);
        QVERIFY(driver.seen);
        QCOMPARE(PdfPageCount(printed()), 3);
        QCOMPARE(PrintedTitles(printed()), QStringList({"PIT_37_1/3", "PIT_37_2/3", "PIT_37_3/3"}));
        QCOMPARE(QString::fromStdString(PdfInfo(printed(), "Page size")),
                 QStringLiteral("595 x 842 pts (A4)"));
    }

    void copiesArePrintedInOneJob() {
        const QStringList one = {"PIT_37_1/3", "PIT_37_2/3", "PIT_37_3/3"};
        const QStringList uncollated = {"PIT_37_1/3", "PIT_37_1/3", "PIT_37_2/3",
                                        "PIT_37_2/3", "PIT_37_3/3", "PIT_37_3/3"};
        const struct {
            int printMode;
            bool collate;
            QStringList pages;
        } cases[] = {
            {0, true, one + one},
            {0, false, uncollated},
            {1, true, one + one},
        };
        for (const auto& c : cases) {
            if (!window_)
                init();
            window().open(c.printMode);
            QSignalSpy jobs(&TKVBPrinter::instance(), &TKVBPrinter::jobStarted);
            PrintDialogDriver driver(PrintCopies(2, c.collate));
            QTest::mouseClick(button("spDrukuj"), Qt::LeftButton);
            QVERIFY(driver.seen);
            QCOMPARE(jobs.count(), c.printMode == 0 ? 1 : 0);
            QCOMPARE(PrintedTitles(printed()), c.pages);
            QCOMPARE(TKVBPrinter::instance().printer().copyCount(), 1);
            closeAndWait();
        }
    }

    void savesThePagesShownAsPdf() {
        window().setDocumentTitle(QStringLiteral("PIT-37 KOWALSKI JAN"));
        const std::string path = folder_->file("zeznanie.pdf");
        QString proposed;
        FileDialogDriver driver(SaveAs(path, &proposed));
        QTest::mouseClick(button("spZapiszPdf"), Qt::LeftButton);
        QVERIFY(driver.seen);
        QCOMPARE(proposed, QStringLiteral("PIT-37_KOWALSKI_JAN_2006.pdf"));
        QCOMPARE(button("spZapiszPdf")->text(), QStringLiteral("Zapisz jako PDF..."));
        QCOMPARE(PrintedTitles(path), QStringList({"PIT_37_1/3", "PIT_37_2/3", "PIT_37_3/3"}));
        QCOMPARE(QString::fromStdString(PdfInfo(path, "Title")),
                 QStringLiteral("PIT-37 KOWALSKI JAN"));
        QCOMPARE(QString::fromStdString(PdfInfo(path, "Page size")),
                 QStringLiteral("595 x 842 pts (A4)"));
        QVERIFY(window_ && window_->isVisible()); // the preview stays open
    }

    void aPdfThatCannotBeWrittenIsReportedAndLeavesNothing() {
        auto& boxes = ScriptedDialogPresenter::install();
        const std::string gone = folder_->file("pendrive");
        QDir().mkpath(QString::fromStdString(gone));
        const std::string path = gone + "/zeznanie.pdf";
        // The folder goes away after it was chosen, before the file is written.
        FileDialogDriver driver([&](QFileDialog& dialog) {
            connect(&dialog, &QDialog::accepted,
                    [&] { QDir(QString::fromStdString(gone)).removeRecursively(); });
            SaveAs(path)(dialog);
        });
        QTest::mouseClick(button("spZapiszPdf"), Qt::LeftButton);
        QVERIFY(driver.seen);
        QCOMPARE(boxes.calls.size(), 1);
        QCOMPARE(boxes.calls[0].text,
                 QStringLiteral("Nie można zapisać pliku %1: nie ma folderu %2.")
                     .arg(QString::fromStdString(path), QString::fromStdString(gone)));
        QCOMPARE(boxes.calls[0].caption, QStringLiteral("Informacja"));
        QVERIFY(!QFileInfo::exists(QString::fromStdString(gone)));
        RestoreDefaultDialogPresenter();
    }

    // The message of a failed save stands above the preview, which is kept above the other
    // windows: it is the active window, kept on top itself and owned by the preview, and once it
    // is answered the preview takes clicks again.
    void aMessageFromThePreviewStandsAboveIt() {
        RestoreDefaultDialogPresenter();
        const std::string gone = folder_->file("pendrive");
        QDir().mkpath(QString::fromStdString(gone));
        const std::string path = gone + "/zeznanie.pdf";
        QString shown;
        bool onTop = false;
        bool active = false;
        QWidget* owner = nullptr;
        DialogDriver<QMessageBox> message([&](QMessageBox& box) {
            shown = box.text();
            onTop = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            active = QTest::qWaitForWindowActive(&box);
            owner = box.parentWidget();
            QTest::mouseClick(box.buttons().constFirst(), Qt::LeftButton);
        });
        // The pen drive is pulled out after the folder was chosen.
        FileDialogDriver driver([&](QFileDialog& dialog) {
            connect(&dialog, &QDialog::accepted,
                    [&] { QDir(QString::fromStdString(gone)).removeRecursively(); });
            SaveAs(path)(dialog);
        });
        QTest::mouseClick(button("spZapiszPdf"), Qt::LeftButton);
        QVERIFY(driver.seen);
        QTRY_VERIFY(message.seen);
        QVERIFY2(shown.startsWith(QStringLiteral("Nie można zapisać pliku")), qPrintable(shown));
        QVERIFY(onTop);
        QVERIFY(active);
        QCOMPARE(owner, window_.data());
        QVERIFY(window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!QApplication::activeModalWidget());
        QTest::mouseClick(button("spbNast"), Qt::LeftButton);
        QCOMPARE(window().pageLabelText(), QStringLiteral("Strona : 2/3"));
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
        QCOMPARE(PrintedTitles(this->printed()), QStringList({"PIT_37_1/3", "PIT_37_2/3"}));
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
