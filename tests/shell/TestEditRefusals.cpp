// What a person types that a position cannot take, and a set file that cannot take a commit:
// refused with a Polish message, the editor kept open with the text, nothing stored that was
// not meant, Escape giving back the value the field had.
#include "FreshProgramFolder.h"
#include "ScriptedDialogPresenter.h"
#include "SmallFileSystem.h"
#include "TempFolder.h"
#include "WindowDriving.h"
#include "formengine/TKVBEdit.h"
#include "formengine/TKVBEditField.h"
#include "pages/PageWindow.h"
#include "pages/SheetView.h"
#include "session/ProgramState.h"
#include "shell/TFormMainToolbar.h"
#include "shell/TFormOkno_glowne.h"
#include "store/Store.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QTest>

#include <filesystem>

namespace {

const QString kInputError = QStringLiteral("Błędnie wprowadzona wartość.\n\r");
const QString kRestore = QStringLiteral("\nNaciśnij ESC, aby przywrócić poprzednią wartość.");

} // namespace

class TestEditRefusals : public QObject {
    Q_OBJECT

    std::unique_ptr<TempFolder> program;
    std::unique_ptr<TFormOkno_glowne> window;

    std::string key(const char* name) {
        return Store::instance().readKey(DataSetPath(), "PIT37a", name, "(brak)");
    }

    // A new PIT-37 set, individually taxed, with page b of the declaration open.
    PageWindow* startOnPit37b() {
        window = std::make_unique<TFormOkno_glowne>();
        OnNextModal([](QWidget* dialog) {
            Click(dialog, "rbPit37");
            Click(dialog, "rb6a");
            Click(dialog, "btnOK");
        });
        window->show();
        if (!QTest::qWaitFor([] { return !CurrentSetFile.empty(); }) ||
            !QTest::qWaitFor([this] { return !window->constructing(); }))
            return nullptr;
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        QTest::mouseClick(window->toolbarWindow()->buttonFor(window->action("ActionPIT37")),
                          Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return window->pageWindowNamed("PIT37a") != nullptr; }))
            return nullptr;
        window->action("Action_b")->trigger();
        PageWindow* page = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            page = window->pageWindowNamed("PIT37a");
            return page && page->page().letter == 'b';
        });
        return shown ? page : nullptr;
    }

    void clickField(PageWindow* page, const char* field) {
        const TKVBEditField* f = page->findField(field);
        QVERIFY2(f, field);
        const SheetRect r = f->SheetBounds();
        QTest::mouseClick(page->sheet(), Qt::LeftButton, {}, QPoint(r.left + 3, r.top + 3));
    }

    // Opens the field's editor and types the keys over its whole text.
    void typeInto(PageWindow* page, const char* field, const QString& keys) {
        clickField(page, field);
        QTRY_VERIFY(page->editor()->isVisible());
        QCOMPARE(page->editor()->selectedText(), page->editor()->text());
        QTest::keyClicks(page->editor(), keys);
    }

private slots:
    void init() {
        program = FreshProgramFolder();
        WriteBytes(program->file("wersja.ini"), "[WERSJA]\r\nData=15-01-2007\r\n");
    }
    void cleanup() {
        window.reset();
        RestoreDefaultDialogPresenter();
    }

    void whatAPositionCannotTakeIsRefusedAndEscapeGivesBackTheValue_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("three decimals in an amount")
            << "p33"
            << "12,345"
            << "Kwotę wpisuje się z dokładnością do 1 grosza: najwyżej dwie cyfry po przecinku.";
        QTest::newRow("an amount beyond the field")
            << "p33"
            << "99999999999"
            << "Wpisana liczba przekracza największą wartość, jaką mieści to pole (2000000000).";
        QTest::newRow("a minus in a whole-number advance")
            << "p37"
            << "-5"
            << "W tej pozycji nie wpisuje się wartości ujemnych.";
        QTest::newRow("a minus typed after the advance") << "p37"
                                                         << "5-"
                                                         << "W tej pozycji nie wpisuje się "
                                                            "wartości ujemnych.";
        QTest::newRow("no number") << "p37"
                                   << "61%"
                                   << "„61%” nie jest liczbą.";
    }
    void whatAPositionCannotTakeIsRefusedAndEscapeGivesBackTheValue() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        PageWindow* b = startOnPit37b();
        QVERIFY(b);
        auto& boxes = ScriptedDialogPresenter::install();
        const std::string fieldName = field.toStdString();
        const std::string shown = b->findField(fieldName)->Caption;
        const std::string stored = ReadBytes(DataSetPath());

        typeInto(b, fieldName.c_str(), typed);
        QTest::keyClick(b->editor(), Qt::Key_Return);
        QCOMPARE(boxes.calls.size(), 1);
        QCOMPARE(boxes.calls[0].caption, QStringLiteral("Informacja - Błąd"));
        QCOMPARE(boxes.calls[0].text, kInputError + reason + kRestore);
        QVERIFY(b->editor()->isVisible());
        QCOMPARE(b->currentField(), fieldName);
        QCOMPARE(b->editor()->text(), typed);
        QCOMPARE(ReadBytes(DataSetPath()), stored);

        // Tab or a click on another field refuse it the same way.
        QTest::keyClick(b->editor(), Qt::Key_Tab);
        clickField(b, "p34");
        QCOMPARE(boxes.calls.size(), 3);
        QCOMPARE(b->currentField(), fieldName);
        QCOMPARE(ReadBytes(DataSetPath()), stored);

        QTest::keyClick(b->editor(), Qt::Key_Escape);
        QVERIFY(!b->editor()->isVisible());
        QCOMPARE(b->currentField(), std::string());
        QCOMPARE(b->findField(fieldName)->Caption, shown);
        window->action("ActionZamknij")->trigger(); // leaving stores nothing either
        QTRY_COMPARE(window->pageWindows().size(), 0);
        QCOMPARE(ReadBytes(DataSetPath()), stored);
        QCOMPARE(boxes.calls.size(), 3);
    }

    void escapeCancelsAnEditAndTheFieldKeepsItsValue() {
        PageWindow* b = startOnPit37b();
        QVERIFY(b);
        typeInto(b, "p33", QStringLiteral("1500"));
        QTest::keyClick(b->editor(), Qt::Key_Return);
        QCOMPARE(key("P33"), std::string("1500,00"));

        typeInto(b, "p33", QStringLiteral("777"));
        QTest::keyClick(b->editor(), Qt::Key_Escape);
        QVERIFY(!b->editor()->isVisible());
        QCOMPARE(b->findField("p33")->Caption, std::string("1500,00"));
        QTest::keyClick(b->sheet(), Qt::Key_Return); // Enter after Escape stores nothing
        clickField(b, "p34");
        QTRY_VERIFY(b->editor()->isVisible());
        QTest::keyClick(b->editor(), Qt::Key_Return);
        QCOMPARE(key("P33"), std::string("1500,00"));
        QCOMPARE(key("P35"), std::string("1500,00"));
    }

    void aSaveTheFolderCannotTakeKeepsTheTextAndTheFile() {
        SmallFileSystem save(SaveFolder());
        if (!save.canMakeReadOnly())
            QSKIP("root writes into any folder but a read-only file system, and mounting one "
                  "was not allowed here");
        PageWindow* b = startOnPit37b();
        QVERIFY(b);
        typeInto(b, "p33", QStringLiteral("1000"));
        QTest::keyClick(b->editor(), Qt::Key_Return);
        QCOMPARE(key("P35"), std::string("1000,00"));
        auto& boxes = ScriptedDialogPresenter::install();
        const std::string stored = ReadBytes(DataSetPath());
        QVERIFY(save.makeReadOnly());

        typeInto(b, "p33", QStringLiteral("2500"));
        QTest::keyClick(b->editor(), Qt::Key_Return);
        QCOMPARE(boxes.calls.size(), 1);
        QCOMPARE(boxes.calls[0].caption, QStringLiteral("Informacja - Błąd"));
        const QString path =
            QString::fromStdString(std::filesystem::absolute(DataSetPath()).lexically_normal());
        const QString why = ::geteuid() == 0 ? QStringLiteral("dysk jest tylko do odczytu")
                                             : QStringLiteral("brak prawa zapisu");
        QCOMPARE(boxes.calls[0].text.section(u'\n', 0, 0),
                 QStringLiteral("Nie można zapisać pliku %1: %2.").arg(path, why));
        QVERIFY(boxes.calls[0].text.contains(QStringLiteral("Zmiana nie została zapisana")));
        QVERIFY(b->editor()->isVisible());
        QCOMPARE(b->currentField(), std::string("p33"));
        QCOMPARE(b->editor()->text(), QStringLiteral("2500"));
        QCOMPARE(b->findField("p33")->Caption, std::string("1000,00")); // what the file holds
        QCOMPARE(b->findField("p35")->Caption, std::string("1000,00"));
        QCOMPARE(ReadBytes(DataSetPath()), stored);

        // Another field, or closing the page, neither drop the text nor write it unseen.
        clickField(b, "p34");
        QCOMPARE(boxes.calls.size(), 2);
        QCOMPARE(b->currentField(), std::string("p33"));
        window->action("ActionZamknij")->trigger();
        QCOMPARE(boxes.calls.size(), 3);
        QVERIFY(!qobject_cast<QMdiSubWindow*>(b->parentWidget())->close()); // its close box
        QCOMPARE(boxes.calls.size(), 4);
        QCOMPARE(window->pageWindows().size(), 1);
        QCOMPARE(b->editor()->text(), QStringLiteral("2500,00")); // as leaving the editor shows it
        QCOMPARE(ReadBytes(DataSetPath()), stored);

        QVERIFY(save.makeWritable());
        QTest::keyClick(b->editor(), Qt::Key_Return);
        QCOMPARE(boxes.calls.size(), 4);
        QCOMPARE(key("P33"), std::string("2500,00"));
        QCOMPARE(b->findField("p35")->Caption, std::string("2500,00"));
        QVERIFY(!b->editor()->isVisible());
    }

    void escapeAfterAFailedSaveShowsWhatTheFileHolds() {
        SmallFileSystem save(SaveFolder());
        if (!save.canMakeReadOnly())
            QSKIP("root writes into any folder but a read-only file system, and mounting one "
                  "was not allowed here");
        PageWindow* b = startOnPit37b();
        QVERIFY(b);
        auto& boxes = ScriptedDialogPresenter::install();
        const std::string stored = ReadBytes(DataSetPath());
        QVERIFY(save.makeReadOnly());
        typeInto(b, "p33", QStringLiteral("2500"));
        QTest::keyClick(b->editor(), Qt::Key_Return);
        QCOMPARE(boxes.calls.size(), 1);
        QTest::keyClick(b->editor(), Qt::Key_Escape);
        QVERIFY(!b->editor()->isVisible());
        QCOMPARE(b->findField("p33")->Caption, std::string("0,00"));
        window->action("ActionZamknij")->trigger();
        QTRY_COMPARE(window->pageWindows().size(), 0);
        QCOMPARE(boxes.calls.size(), 1);
        QCOMPARE(ReadBytes(DataSetPath()), stored);
    }
};

QTEST_MAIN(TestEditRefusals)
#include "TestEditRefusals.moc"
