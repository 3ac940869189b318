#include "FreshProgramFolder.h"
#include "MainWindowStart.h"
#include "ScriptedDialogPresenter.h"
#include "TempFolder.h"
#include "WindowDriving.h"
#include "calc/MessageList.h"
#include "calc/ValuesTooLong.h"
#include "formengine/TKVBEdit.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TPrevForm.h"
#include "pages/PageWindow.h"
#include "pages/SheetView.h"
#include "printing/FindValuesTooLong.h"
#include "session/ProgramState.h"
#include "shell/Balloon.h"
#include "shell/MessagesPanel.h"
#include "shell/TFormHis.h"
#include "shell/TFormMainToolbar.h"
#include "shell/TFormOkno_glowne.h"
#include "store/SetFiles.h"
#include "store/Store.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TempFolder> program;
    std::unique_ptr<TFormOkno_glowne> window;

    std::string key(const char* section, const char* name) { return SetValue(section, name); }

    // Starts the main window and creates a new set of the kind in the start dialog.
    void startWithNewSet(const char* kind, const char* taxation) {
        StartWithNewSet(window, kind, taxation);
    }

    void clickToolbarButton(const char* action) {
        QWidget* button = window->toolbarWindow()->buttonFor(window->action(action));
        QVERIFY2(button, action);
        QTRY_VERIFY2(button->isVisible(), action); // once the toolbar has laid out its buttons
        QTest::mouseClick(button, Qt::LeftButton);
    }

    PageWindow* page(const char* name) { return window->pageWindowNamed(name); }

    // Opens PIT-37 from the toolbar window and shows its page; null when that fails.
    PageWindow* openPit37(char letter) {
        QWidget* button = window->toolbarWindow()->buttonFor(window->action("ActionPIT37"));
        QTest::mouseClick(button, Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return page("PIT37a") != nullptr; }))
            return nullptr;
        if (letter != 'a')
            window->action(QStringLiteral("Action_") + QChar(letter))->trigger();
        const bool shown = QTest::qWaitFor(
            [&] { return page("PIT37a") && page("PIT37a")->page().letter == letter; });
        return shown ? page("PIT37a") : nullptr;
    }

    void clickField(PageWindow* page, const char* field) {
        const TKVBEditField* f = page->findField(field);
        QVERIFY2(f, field);
        const SheetRect r = f->SheetBounds();
        QTest::mouseClick(page->sheet(), Qt::LeftButton, {}, QPoint(r.left + 3, r.top + 3));
    }

    void type(PageWindow* page, const char* field, const char* text) {
        clickField(page, field);
        QTRY_VERIFY(page->editor()->isVisible());
        page->editor()->selectAll();
        QTest::keyClicks(page->editor(), text);
        QTest::keyClick(page->editor(), Qt::Key_Return);
    }

private slots:
    void init() {
        program = FreshProgramFolder();
        WriteBytes(SaveFolder() + "1.ip6", "[MAIN]\r\nPIT=PIT28\r\n");
        WriteBytes(SaveFolder() + "3.ip6", "[MAIN]\r\nPIT=PIT28\r\n");
        WriteBytes(program->file("wersja.ini"), "[WERSJA]\r\nData=15-01-2007\r\n");
    }
    void cleanup() {
        window.reset();
        RestoreDefaultDialogPresenter();
    }

    void startUpCreatesTheSetAndShowsItsForms() {
        startWithNewSet("rbPit37", "rb6a");
        QCOMPARE(CurrentSetFile, std::string("2.ip6"));
        QCOMPARE(key("PIT37a", "P6a"), std::string("[X]"));
        for (const char* shown : {"ActionPIT37", "ActionPITD", "ActionPITO", "ActionPIT2K"})
            QVERIFY2(window->action(shown)->isVisible(), shown);
        for (const char* hidden : {"ActionPIT28", "ActionPIT36", "ActionPITB", "ActionPITM",
                                   "ActionPITX", "ActionPITZG", "ActionPIT28A"})
            QVERIFY2(!window->action(hidden)->isVisible(), hidden);
        QVERIFY(window->messagesPanel()->markup().contains("Brak komunikatów"));
        QVERIFY(window->findChild<QLabel*>("VersionDate")->text().endsWith("15-01-2007"));
    }

    void openingPit37TwiceKeepsOneWindowAndPagesSwitchInPlace() {
        startWithNewSet("rbPit37", "rb6a");
        QVERIFY(openPit37('a'));
        clickToolbarButton("ActionPIT37");
        QCOMPARE(window->pageWindows().size(), 1);
        PageWindow* first = page("PIT37a");
        QCOMPARE(first->page().className, std::string_view("TPIT37a"));
        const QRect placement = first->parentWidget()->geometry();

        window->action("Action_c")->trigger();
        QTRY_VERIFY(page("PIT37a") && page("PIT37a")->page().letter == 'c');
        QCOMPARE(window->pageWindows().size(), 1);
        QCOMPARE(page("PIT37a")->parentWidget()->geometry(), placement);
        QVERIFY(window->action("Action_c")->isChecked());
        QVERIFY(window->action("Action_c")->isVisible());
        QVERIFY(!window->action("Action_d")->isVisible());
    }

    void editsAreStoredRecomputedAndSurviveReopening() {
        startWithNewSet("rbPit37", "rb6a");
        QVERIFY(openPit37('b'));
        PageWindow* b = page("PIT37a");
        type(b, "p33", "1000");
        QCOMPARE(key("PIT37a", "P33"), std::string("1000,00"));
        QCOMPARE(key("PIT37a", "P35"), std::string("1000,00"));
        QCOMPARE(b->findField("p35")->Caption, std::string("1000,00"));

        window->action("ActionZamknij")->trigger(); // "&Zamknij"
        QTRY_COMPARE(window->pageWindows().size(), 0);
        QVERIFY(openPit37('a'));
        window->action("Action_b")->trigger();
        QTRY_COMPARE(page("PIT37a")->findField("p33")->Caption, std::string("1000,00"));
    }

    void spouseFieldsFollowTheWayOfTaxation() {
        startWithNewSet("rbPit37", "rb6a");
        QVERIFY(openPit37('a'));
        PageWindow* a = page("PIT37a");
        QVERIFY(!a->isAvailable("p21"));
        QVERIFY(a->isAvailable("p9"));
        clickField(a, "p6b");
        QCOMPARE(key("PIT37a", "P6B"), std::string("[X]"));
        QCOMPARE(key("PIT37a", "P6A"), std::string("[  ]"));
        QVERIFY(a->isAvailable("p21"));
        QVERIFY(!a->editor()->isVisible());
    }

    void wrongNumberIsRefusedAndStaysInTheEditor() {
        startWithNewSet("rbPit37", "rb6a");
        auto& boxes = ScriptedDialogPresenter::install();
        QVERIFY(openPit37('a'));
        PageWindow* a = page("PIT37a");
        type(a, "p5", "12%");
        QCOMPARE(boxes.calls.size(), 1);
        QCOMPARE(boxes.calls[0].caption, QStringLiteral("Informacja - Błąd"));
        QCOMPARE(boxes.calls[0].text,
                 QStringLiteral("Błędnie wprowadzona wartość.\n\r„12%” nie jest liczbą.\n"
                                "Naciśnij ESC, aby przywrócić poprzednią wartość."));
        QVERIFY(a->editor()->isVisible());
        QCOMPARE(a->currentField(), std::string("p5"));
        QCOMPARE(key("PIT37a", "P5"), std::string("(brak)"));
    }

    void tabWalksAndCommits() {
        startWithNewSet("rbPit37", "rb6a");
        auto& boxes = ScriptedDialogPresenter::install();
        QVERIFY(openPit37('b'));
        PageWindow* b = page("PIT37a");
        clickField(b, "p33");
        QTest::keyClicks(b->editor(), "2000000001");
        QTest::keyClick(b->editor(), Qt::Key_Tab);
        QCOMPARE(boxes.calls.size(), 1); // out of range: refused, and Tab stays
        QCOMPARE(b->currentField(), std::string("p33"));
        b->editor()->selectAll();
        QTest::keyClicks(b->editor(), "2000000000");
        QTest::keyClick(b->editor(), Qt::Key_Tab);
        QCOMPARE(key("PIT37a", "P33"), std::string("2000000000,00"));
        QCOMPARE(b->currentField(), std::string("p34"));
        QTest::keyClicks(b->editor(), "5");
        QTest::keyClick(b->editor(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(key("PIT37a", "P34"), std::string("5,00"));
        QCOMPARE(b->currentField(), std::string("p33"));
    }

    void pitMUnderJointTaxationOffersTaxpayerAndSpouse() {
        startWithNewSet("rbPit36", "rb6b");
        clickToolbarButton("ActionPITM");
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList entries;
        for (QAction* entry : menu->actions())
            entries << entry->text();
        QCOMPARE(entries, (QStringList{"PIT/M podatnik", "PIT/M małżonek"}));
        menu->close();
    }

    void deletingAFormAsksAndErasesItsSection() {
        startWithNewSet("rbPit37", "rb6a");
        QVERIFY(openPit37('a'));
        auto& boxes = ScriptedDialogPresenter::install();
        boxes.answers = {2, 1};
        window->action("ActionUsun")->trigger();
        QVERIFY(page("PIT37a"));
        window->action("ActionUsun")->trigger();
        QTRY_VERIFY(!page("PIT37a"));
        QVERIFY(!Store::instance().sectionExists(DataSetPath(), "PIT37a"));
        QCOMPARE(boxes.calls[0].text,
                 QStringLiteral("Czy na pewno chcesz usunąć formularz z zestawu?"));
    }

    void pitOInstancesAreNumberedAndDeletedFromTheEnd() {
        startWithNewSet("rbPit37", "rb6a");
        auto& boxes = ScriptedDialogPresenter::install();
        clickToolbarButton("ActionPITO"); // the first: no question
        QTRY_VERIFY(page("PITOa"));
        QCOMPARE(key("PITOa", "P4"), std::string("1"));
        boxes.answers = {1, 1}; // "Nowy" twice
        clickToolbarButton("ActionPITO");
        QTRY_VERIFY(page("PITOa_1"));
        clickToolbarButton("ActionPITO");
        QTRY_VERIFY(page("PITOa_2"));
        QCOMPARE(key("PITOa_2", "P4"), std::string("3"));
        QCOMPARE(boxes.calls[0].buttons, (QStringList{"Nowy", "Wczytaj", "Anuluj"}));

        window->mdiArea()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow*>(page("PITOa_1")->parentWidget()));
        window->action("ActionUsun")->trigger(); // not the last: refused
        QVERIFY(page("PITOa_1"));
        QVERIFY(boxes.calls.last().text.startsWith("Usunięcie tego załącznika"));

        boxes.answers = {1};
        window->mdiArea()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow*>(page("PITOa_2")->parentWidget()));
        window->action("ActionUsun")->trigger();
        QTRY_VERIFY(!page("PITOa_2"));
        QVERIFY(!Store::instance().sectionExists(DataSetPath(), "PITOa_2"));

        window->action("ActionZamknijWszystkie")->trigger();
        QTRY_COMPARE(window->pageWindows().size(), 0);
        boxes.answers = {2}; // "Wczytaj" with two saved: the list of saved documents
        clickToolbarButton("ActionPITO");
        QWidget* list = nullptr;
        QTRY_VERIFY((list = window->findChild<QWidget*>("FormHis02")) && list->isVisible());
        auto* lines = list->findChild<QListWidget*>("LB1");
        QCOMPARE(lines->count(), 2);
        QCOMPARE(lines->item(1)->text(), QStringLiteral("załącznik nr 2 , "));
        lines->setCurrentRow(1);
        Click(list, "btnOtworz");
        QTRY_VERIFY(page("PITOa_1"));
        list->close();
    }

    // ---- a person filling a return: nothing typed is lost or lands in the wrong place ----

    // Switching sets with an edit open stores the edit in its own set; the new set's file holds
    // what creating it wrote, and the old set's windows are gone.
    void journeySwitchSetsWithAnOpenEdit() {
        startWithNewSet("rbPit37", "rb6a");
        QVERIFY(openPit37('a'));
        PageWindow* a = page("PIT37a");
        type(a, "p9", "KOWALSKI");
        clickField(a, "p7");
        QTest::keyClicks(a->editor(), "US KRAKOW");
        const std::string oldSet = DataSetPath();
        OnNextModal([](QWidget* dialog) {
            Click(dialog, "rbPit36");
            Click(dialog, "rb6b");
            Click(dialog, "btnOK");
        });
        window->action("ActionZestawy")->trigger();
        QTRY_COMPARE(CurrentSetFile, std::string("4.ip6"));
        QTRY_COMPARE(window->pageWindows().size(), 0);
        QCOMPARE(Store::instance().readKey(oldSet, "PIT37a", "P7", ""), std::string("US KRAKOW"));
        const std::string created = ReadBytes(DataSetPath());
        QVERIFY2(created.find("PIT37a") == std::string::npos, created.c_str());
        QVERIFY2(created.find("KOWALSKI") == std::string::npos, created.c_str());
        QVERIFY(!window->action("ActionPIT37")->isVisible());
        QTRY_VERIFY(window->toolbarWindow()->buttonFor(window->action("ActionPIT36"))->isVisible());
        clickToolbarButton("ActionPIT36");
        QTRY_VERIFY(page("PIT36a"));
        QCOMPARE(key("PIT36a", "P6B"), std::string("[X]"));
    }

    // A click on "1. indywidualnie" of a joint return asks before the spouse is erased: Esc and
    // Enter (the default "&NIE") leave every value and box as it was, "&TAK" erases.
    void journeyLeavingJointTaxationAsksFirst() {
        startWithNewSet("rbPit36", "rb6b");
        clickToolbarButton("ActionPIT36");
        QTRY_VERIFY(page("PIT36a"));
        PageWindow* a = page("PIT36a");
        type(a, "p2", "7680002466");
        type(a, "p21", "KOWALSKA");
        type(a, "p22", "ANNA");
        const std::string before = ReadBytes(DataSetPath());

        QString asked;
        QString defaultCaption;
        const auto answerWith = [&](const std::function<void(QMessageBox*)>& answer) {
            OnNextModal([&asked, &defaultCaption, answer](QWidget* dialog) {
                auto* box = qobject_cast<QMessageBox*>(dialog);
                QVERIFY(box);
                asked = box->text();
                defaultCaption = box->defaultButton() ? box->defaultButton()->text() : QString();
                answer(box);
            });
        };
        const auto pressKey = [](Qt::Key key) {
            return [key](QMessageBox* box) { QTest::keyClick(box, key); };
        };
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            answerWith(pressKey(key));
            clickField(a, "p6a");
            QTRY_VERIFY(!asked.isEmpty());
            QCOMPARE(asked, QStringLiteral("Zmiana sposobu opodatkowania usunie dane małżonka z "
                                           "zeznania i załączników. Czy kontynuować?"));
            QCOMPARE(defaultCaption, QStringLiteral("&NIE"));
            QCOMPARE(ReadBytes(DataSetPath()), before);
            QCOMPARE(a->findField("p6b")->Caption, std::string("[X]"));
            QCOMPARE(a->findField("p6a")->Caption, std::string("[  ]"));
            QCOMPARE(a->findField("p21")->Caption, std::string("KOWALSKA"));
            asked.clear();
        }

        answerWith([](QMessageBox* box) {
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QStringLiteral("&TAK"))
                    QTest::mouseClick(button, Qt::LeftButton);
        });
        clickField(a, "p6a");
        QTRY_VERIFY(!asked.isEmpty());
        QCOMPARE(key("PIT36a", "P6A"), std::string("[X]"));
        QCOMPARE(key("PIT36a", "P21"), std::string(""));
        QCOMPARE(key("PIT36a", "P2"), std::string(""));
        QCOMPARE(a->findField("p21")->Caption, std::string(""));
    }

    // The spouse's PIT/M carries the spouse's identification; the taxpayer's stays as it was.
    void journeySpousesPitMKeepsTheTaxpayersIdentification() {
        startWithNewSet("rbPit36", "rb6b");
        clickToolbarButton("ActionPIT36");
        QTRY_VERIFY(page("PIT36a"));
        type(page("PIT36a"), "p1", "1111111111");
        type(page("PIT36a"), "p2", "2222222222");
        type(page("PIT36a"), "p9", "KOWALSKI");
        type(page("PIT36a"), "p10", "JAN");
        clickToolbarButton("ActionPITM");
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(menu->actions().at(1)).center());
        QTRY_VERIFY(page("PITMa_M") && window->activePageWindow() == page("PITMa_M"));
        type(page("PITMa_M"), "p4", "ANNA");
        QCOMPARE(key("PIT36a", "P1"), std::string("1111111111"));
        QCOMPARE(key("PIT36a", "P9"), std::string("KOWALSKI"));
        QCOMPARE(key("PIT36a", "P10"), std::string("JAN"));
        QCOMPARE(key("PITMa_M", "P1"), std::string("2222222222"));
    }

    // Enter, Tab, Shift+Tab and a click on another field store the same normalised value and
    // refuse the same text that is no number, on every page.
    void journeyEveryWayOfLeavingStoresTheSame_data() {
        QTest::addColumn<QString>("way");
        for (const char* way : {"Enter", "Tab", "Shift+Tab", "click"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void journeyEveryWayOfLeavingStoresTheSame() {
        QFETCH(QString, way);
        startWithNewSet("rbPit37", "rb6a");
        auto& boxes = ScriptedDialogPresenter::install();
        auto leave = [&way, this](PageWindow* p, const char* other) {
            if (way == "Enter")
                QTest::keyClick(p->editor(), Qt::Key_Return);
            else if (way == "Tab")
                QTest::keyClick(p->editor(), Qt::Key_Tab);
            else if (way == "Shift+Tab")
                QTest::keyClick(p->editor(), Qt::Key_Backtab, Qt::ShiftModifier);
            else
                clickField(p, other);
        };
        QVERIFY(openPit37('b'));
        PageWindow* b = page("PIT37a");
        clickField(b, "p41");
        QTest::keyClicks(b->editor(), "1500");
        clickField(b, "p41"); // a click on the field being edited loses nothing
        QVERIFY(b->editor()->text().startsWith(QStringLiteral("1500")));
        leave(b, "p46");
        QCOMPARE(key("PIT37a", "P41"), std::string("1500,00"));
        QCOMPARE(key("PIT37a", "P43"), std::string("1500,00")); // recomputed at once

        window->action("Action_a")->trigger();
        QTRY_VERIFY(page("PIT37a")->page().letter == 'a');
        PageWindow* a = page("PIT37a");
        clickField(a, "p5");
        QTest::keyClicks(a->editor(), "12%");
        leave(a, "p7");
        QCOMPARE(boxes.calls.size(), 1);
        QCOMPARE(boxes.calls[0].caption, QStringLiteral("Informacja - Błąd"));
        QVERIFY(a->editor()->isVisible());
        QCOMPARE(a->currentField(), std::string("p5"));
        QCOMPARE(a->editor()->text(), QStringLiteral("12%"));
        QCOMPARE(key("PIT37a", "P5"), std::string("(brak)"));
        a->editor()->setText(QStringLiteral("3"));
        leave(a, "p7");
        QCOMPARE(key("PIT37a", "P5"), std::string("3"));
    }

    // Printing reads the set: the value waiting in the editor goes in first.
    void journeyCtrlPPrintsTheEditInProgress() {
        startWithNewSet("rbPit37", "rb6a");
        auto& boxes = ScriptedDialogPresenter::install();
        boxes.answers = {2}; // no check of the whole return
        QVERIFY(openPit37('b'));
        PageWindow* b = page("PIT37a");
        clickField(b, "p33");
        QTest::keyClicks(b->editor(), "700");
        OnNextModal([](QWidget* choice) { Click(choice, "btnAnuluj"); });
        QTest::keyClick(b->editor(), Qt::Key_P, Qt::ControlModifier);
        QTRY_COMPARE(key("PIT37a", "P33"), std::string("700,00"));
        QCOMPARE(key("PIT37a", "P35"), std::string("700,00"));
        QVERIFY(boxes.calls.value(0).text.startsWith("Czy chcesz sprawdzić"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // The editor takes the focus as the Tab is handled, so keys typed at once land in the next
    // field even when the page scrolls to it.
    void journeyKeysTypedAtOnceAfterTabLandInTheNextField() {
        startWithNewSet("rbPit37", "rb6a");
        window->resize(900, 400); // p7 lies below the visible part of page 1
        QVERIFY(openPit37('a'));
        PageWindow* a = page("PIT37a");
        clickField(a, "p1");
        QTest::keyClicks(QApplication::focusWidget(), "1234567890");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // on to p5
        QTest::keyClicks(QApplication::focusWidget(), "2");
        for (int box = 0; box < 4; ++box) // over the boxes p6a ... p6d
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // on to p7, out of sight
        QTest::keyClicks(QApplication::focusWidget(), "US KRAKOW");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(key("PIT37a", "P1"), std::string("1234567890"));
        QCOMPARE(key("PIT37a", "P5"), std::string("2"));
        QCOMPARE(key("PIT37a", "P7"), std::string("US KRAKOW"));
        QCOMPARE(a->sheet()->focusedField()->Name(), std::string("p8a"));
    }

    // One click on a field of a page that is not active opens its editor and keeps it.
    void journeyFirstClickOnAnInactivePageKeepsItsEditor() {
        startWithNewSet("rbPit37", "rb6a");
        QVERIFY(openPit37('a'));
        clickToolbarButton("ActionPITD");
        QTRY_VERIFY(page("PITDa") && window->activePageWindow() == page("PITDa"));
        PageWindow* a = page("PIT37a");
        clickField(a, "p9");
        QTRY_COMPARE(window->activePageWindow(), a);
        QTest::qWait(50);
        QVERIFY(a->editor()->isVisible());
        QCOMPARE(a->currentField(), std::string("p9"));
        QTest::keyClicks(QApplication::focusWidget(), "NOWAK");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(key("PIT37a", "P9"), std::string("NOWAK"));

        QTest::mouseClick(page("PITDa")->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(window->activePageWindow(), page("PITDa")); // a click on the sheet
    }

    // PIT-28 page 3: ticking p107b empties p108 to p110 in the file and on the page, and the
    // form is computed again with them empty: p109 and p110 are then the taxpayer's to fill.
    void journeyPit28ChoiceOf107bEmptiesItsPositions() {
        startWithNewSet("rbPit28", nullptr);
        clickToolbarButton("ActionPIT28");
        QTRY_VERIFY(page("PIT28a"));
        window->action("Action_c")->trigger();
        QTRY_VERIFY(page("PIT28a")->page().letter == 'c');
        PageWindow* c = page("PIT28a");
        type(c, "p108", "300");
        QCOMPARE(key("PIT28a", "P108"), std::string("300,00"));
        clickField(c, "p107b");
        QCOMPARE(key("PIT28a", "P107B"), std::string("[X]"));
        for (const char* emptied : {"p108", "p109", "p110"}) {
            QCOMPARE(key("PIT28a", emptied), std::string(""));
            QCOMPARE(c->findField(emptied)->Caption, std::string(""));
        }
        QVERIFY(c->isAvailable("p109"));
        QVERIFY(c->isAvailable("p110"));
        QVERIFY(!c->editor()->isVisible());
    }

    // The keys of the form toolbar work as keys; the toolbar's row never moves the workspace.
    void journeyShortcutKeys() {
        startWithNewSet("rbPit37", "rb6a");
        const auto workspaceTop = [this] {
            return window->mdiArea()->mapTo(window.get(), QPoint(0, 0)).y();
        };
        const int top = workspaceTop();
        QVERIFY(openPit37('a'));
        QCOMPARE(workspaceTop(), top);
        QVERIFY(window->messagesPanel()->markup().contains("Brak komunikatów"));
        QTest::keyClick(page("PIT37a"), Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(window->messagesPanel()->markup().contains("Wybierz sposób opodatkowania") ||
                    window->messagesPanel()->markup().contains("W formularzu występują błędy"));
        window->messagesPanel()->setMarkup(QString());
        QTest::keyClick(page("PIT37a"), Qt::Key_F5);
        QTRY_VERIFY(window->messagesPanel()->markup().contains("W formularzu występują błędy"));

        auto& boxes = ScriptedDialogPresenter::install();
        boxes.answers = {2};
        OnNextModal([](QWidget* choice) { Click(choice, "btnAnuluj"); });
        QTest::keyClick(page("PIT37a"), Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY(boxes.calls.size() == 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        QTest::keyClick(page("PIT37a"), Qt::Key_F4, Qt::ControlModifier);
        QTRY_COMPARE(window->pageWindows().size(), 0);
        QCOMPARE(workspaceTop(), top);
    }

    void messageLinksShowAndCorrectFields() {
        startWithNewSet("rbPit37", "rb6a");
        QVERIFY(openPit37('a'));
        window->linkClicked("PIT37c#P102"); // POKAŻ from page a: page c, editor on p102
        QTRY_VERIFY(page("PIT37a")->page().letter == 'c');
        QCOMPARE(page("PIT37a")->currentField(), std::string("p102"));
        QVERIFY(page("PIT37a")->editor()->isVisible());

        window->linkClicked("popraw#-5#PIT37b#P87"); // a negative amount offers 0
        QTRY_VERIFY(page("PIT37a")->page().letter == 'b');
        QCOMPARE(page("PIT37a")->currentField(), std::string("p87"));
        QCOMPARE(page("PIT37a")->editor()->text(), QStringLiteral("0"));
        window->linkClicked("popraw#1234,5#PIT37b#P87");
        QCOMPARE(page("PIT37a")->editor()->text(), QStringLiteral("1234,5"));
        window->linkClicked("popraw#185,1855#PIT37b#P87"); // a limit below the next grosz
        QCOMPARE(page("PIT37a")->editor()->text(), QStringLiteral("185,18"));

        window->linkClicked("PIT37a#P6"); // a check box comes forward untouched
        QTRY_VERIFY(page("PIT37a")->page().letter == 'a');
        QCOMPARE(page("PIT37a")->findField("p6a")->Caption, std::string("[X]"));
        QVERIFY(page("PIT37a")->currentField().empty());

        window->linkClicked("PITDa#P4"); // a form without a window: nothing
        QCOMPARE(window->pageWindows().size(), 1);
    }

    void attachmentAmountsAreOfferedAndTransferredByTheBalloon() {
        startWithNewSet("rbPit37", "rb6a");
        Store::instance().writeKey(DataSetPath(), "PITOa", "P26", "500,00");
        QVERIFY(openPit37('b'));
        PageWindow* b = page("PIT37a");
        const auto markers = b->markers(MarkerTag::Rule);
        QCOMPARE(markers.size(), 1);
        const SheetRect p91 = b->findField("p91")->SheetBounds();
        QCOMPARE(markers[0]->geometry(), QRect(p91.left + 30, p91.top - 20, 20, 20));
        QCOMPARE(markers[0]->toolTip(), QStringLiteral("Przeniesienie"));
        QTest::mouseClick(markers[0], Qt::LeftButton);
        QCOMPARE(markers[0]->size(), QSize(10, 10));
        auto* balloon = b->sheet()->findChild<Balloon*>();
        QVERIFY(balloon && balloon->isVisible());
        QCOMPARE(balloon->title(), QStringLiteral("Przenieś (kliknij)"));
        QCOMPARE(balloon->text(),
                 QStringLiteral("Kwota wykazana w załączniku PIT/O poz.26 wynosi 500,00"));
        QTest::mouseClick(balloon, Qt::LeftButton, {}, QPoint(5, balloon->height() - 5));
        QCOMPARE(key("PIT37a", "P91"), std::string("500,00"));
        QCOMPARE(key("PIT37a", "P95"), std::string("-500,00")); // recomputed
        QCOMPARE(b->findField("p91")->Caption, std::string("500,00")); // the page shows it

        // An amount typed and not yet stored is stored before the transfer, not lost.
        clickField(b, "p33");
        QTest::keyClicks(b->editor(), "1000");
        QCOMPARE(b->markers(MarkerTag::Rule).size(), 1);
        QTest::mouseClick(b->markers(MarkerTag::Rule)[0], Qt::LeftButton);
        QVERIFY(balloon->isVisible());
        QTest::mouseClick(balloon, Qt::LeftButton, {}, QPoint(5, balloon->height() - 5));
        QCOMPARE(key("PIT37a", "P33"), std::string("1000,00"));
        QCOMPARE(key("PIT37a", "P91"), std::string("500,00"));
        QCOMPARE(b->findField("p33")->Caption, std::string("1000,00"));
        QVERIFY(!b->editor()->isVisible());
        QCOMPARE(b->markers(MarkerTag::Rule).size(), 1); // placed anew on the page shown
    }

    // On a desktop the press on a marker gives the focus to the sheet, which stores the open
    // edit and refreshes the page before the button is let go: the click still ends on the
    // marker and shows its balloon.
    void aMarkerPressedWhileEditingStillShowsItsBalloon() {
        startWithNewSet("rbPit37", "rb6a");
        Store::instance().writeKey(DataSetPath(), "PITOa", "P26", "500,00");
        QVERIFY(openPit37('b'));
        PageWindow* b = page("PIT37a");
        clickField(b, "p33");
        QTest::keyClicks(b->editor(), "1000");
        const QPointer<QToolButton> marker = b->markers(MarkerTag::Rule).value(0);
        QVERIFY(marker);
        QTest::mousePress(marker, Qt::LeftButton);
        b->sheet()->setFocus(Qt::MouseFocusReason);
        QCOMPARE(key("PIT37a", "P33"), std::string("1000,00")); // the edit is stored
        QTest::mouseRelease(marker, Qt::LeftButton);
        QVERIFY(marker && marker->isVisible());
        QCOMPARE(b->markers(MarkerTag::Rule), QList<QToolButton*>{marker.data()});
        auto* balloon = b->sheet()->findChild<Balloon*>();
        QVERIFY(balloon && balloon->isVisible());
        QTest::mouseClick(balloon, Qt::LeftButton, {}, QPoint(5, balloon->height() - 5));
        QCOMPARE(key("PIT37a", "P91"), std::string("500,00"));
    }

    void warningMarkersPointAtTheFieldsOfTheMessages() {
        startWithNewSet("rbPit37", "rb6a");
        Store::instance().writeKey(DataSetPath(), "PIT37a", "P87", "10,00");
        QVERIFY(openPit37('a'));
        window->action("ActionSprawdzFormularz")->trigger(); // F5
        PageWindow* a = page("PIT37a");
        QVERIFY(window->messagesPanel()->markup().contains("Poz.87"));
        QCOMPARE(a->markers(MarkerTag::Warning).size(), 1); // p8a (Poz.8); p87 is on page b
        const SheetRect p8a = a->findField("p8a")->SheetBounds();
        QCOMPARE(a->markers(MarkerTag::Warning)[0]->geometry().topLeft(), QPoint(p8a.left + 10, p8a.top - 20));
        window->action("Action_b")->trigger();
        QTRY_VERIFY(page("PIT37a")->page().letter == 'b');
        window->action("ActionSprawdzFormularz")->trigger();
        QCOMPARE(page("PIT37a")->markers(MarkerTag::Warning).size(), 3); // p87, p91 and p93
    }

    void fieldUnderTheToolTipShowsAqua() {
        startWithNewSet("rbPit37", "rb6a");
        QVERIFY(openPit37('a'));
        PageWindow* a = page("PIT37a");
        TKVBEditField* p9 = a->findField("p9");
        const QPoint inside(p9->SheetBounds().left + 5, p9->SheetBounds().top + 5);
        QHelpEvent tip(QEvent::ToolTip, inside, a->sheet()->mapToGlobal(inside));
        QApplication::sendEvent(a->sheet(), &tip);
        QCOMPARE(p9->Color, clAqua);
        QVERIFY(!p9->Transparent);
        QTest::mouseMove(a->sheet(), QPoint(2, 2));
        QCOMPARE(p9->Color, clWhite);
        QVERIFY(p9->Transparent);
    }

    void amountsTypedEmptiedAndRangedAsTheEditorLeavesThem() {
        startWithNewSet("rbPit37", "rb6a");
        PageWindow* b = openPit37('b');
        QVERIFY(b);
        clickField(b, "p33");
        for (const char* key : {"1", ".", "5"})
            QTest::keyClicks(b->editor(), key);
        QCOMPARE(b->editor()->text(), QStringLiteral("1,5"));
        QTest::keyClick(b->editor(), Qt::Key_Return);
        QCOMPARE(key("PIT37a", "P33"), std::string("1,50"));
        type(b, "p33", "2000000000");
        QCOMPARE(key("PIT37a", "P33"), std::string("2000000000,00"));
        clickField(b, "p33");
        b->editor()->clear();
        QTest::keyClick(b->editor(), Qt::Key_Return);
        QCOMPARE(key("PIT37a", "P33"), std::string("0,00")); // Enter on an emptied amount

        type(b, "p34", "100");
        clickField(b, "p34");
        b->editor()->clear();
        clickField(b, "p37"); // emptied and another field clicked: as Enter, recomputed at once
        QCOMPARE(key("PIT37a", "P34"), std::string("0,00"));
        QCOMPARE(key("PIT37a", "P36"), std::string("0,00"));
    }

    void clickingAwayCommitsOnEveryPage() {
        startWithNewSet("rbPit36", "rb6a");
        auto& boxes = ScriptedDialogPresenter::install();
        boxes.answers = {1}; // "&TAK" to the PIT/Z question
        clickToolbarButton("ActionPITZ");
        QTRY_VERIFY(page("PITZa"));
        QVERIFY(boxes.calls[0].text.contains("kredytu podatkowego"));
        PageWindow* z = page("PITZa");
        type(z, "p6", "50");
        clickField(z, "p6");
        z->editor()->clear();
        clickField(z, "p10");
        QCOMPARE(z->findField("p6")->Caption, std::string("0,00"));
        QCOMPARE(key("PITZa", "P6"), std::string("0,00"));
    }

    void pit36TabGoesThroughP1311() {
        startWithNewSet("rbPit36", "rb6b"); // p130 is the spouse's
        clickToolbarButton("ActionPIT36");
        QTRY_VERIFY(page("PIT36a"));
        window->action("Action_c")->trigger();
        QTRY_VERIFY(page("PIT36a")->page().letter == 'c');
        PageWindow* c = page("PIT36a");
        clickField(c, "p130");
        QTest::keyClick(c->editor(), Qt::Key_Tab);
        QCOMPARE(c->currentField(), std::string("p1311"));
        QTest::keyClick(c->editor(), Qt::Key_Tab);
        QCOMPARE(c->currentField(), std::string("p131"));
        QTest::keyClick(c->editor(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(c->currentField(), std::string("p1311"));
    }

    void pit38GainAndLossFromAbroadExcludeEachOther() {
        startWithNewSet("rbPit38", nullptr);
        clickToolbarButton("ActionPIT38");
        QTRY_VERIFY(page("PIT38a"));
        window->action("Action_b")->trigger();
        QTRY_VERIFY(page("PIT38a")->page().letter == 'b');
        PageWindow* b = page("PIT38a");
        type(b, "p36", "5");
        type(b, "p35", "100");
        QCOMPARE(key("PIT38a", "P35"), std::string("100,00"));
        QCOMPARE(key("PIT38a", "P36"), std::string("0,00"));
    }

    void pitBOwnerQuestionGivesTheNumberToTheSpouse() {
        startWithNewSet("rbPit36", "rb6b");
        auto& boxes = ScriptedDialogPresenter::install();
        clickToolbarButton("ActionPITB");
        QTRY_VERIFY(page("PITBa"));
        boxes.answers = {2}; // "małżonek"
        type(page("PITBa"), "p1", "5551234567");
        QCOMPARE(boxes.calls.last().text, QStringLiteral("Dla kogo wystawiany jest formularz?"));
        QCOMPARE(boxes.calls.last().buttons, (QStringList{"podatnik", "małżonek", ""}));
        QCOMPARE(key("PIT36a", "P2"), std::string("5551234567"));
        QCOMPARE(key("PIT36a", "P1"), std::string("(brak)"));
        QCOMPARE(key("PITBa", "P1"), std::string("5551234567"));
    }

    void printingShowsTheChosenFormsInThePreview() {
        startWithNewSet("rbPit37", "rb6a");
        QVERIFY(openPit37('a'));
        auto& boxes = ScriptedDialogPresenter::install();
        boxes.answers = {2}; // no check shown: the forms are recomputed all the same
        OnNextModal([](QWidget* choice) {
            QCOMPARE(choice->windowTitle(), QStringLiteral("Wybierz formularze"));
            Click(choice, "btnDrukuj");
        });
        window->action("ActionDrukuj")->trigger();
        QCOMPARE(boxes.calls[0].text, QStringLiteral("Czy chcesz sprawdzić całość zeznania "
                                                     "(deklarację główną i załączniki)?"));
        TPrevForm* preview = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<TPrevForm*>(top); found && found->isVisible())
                preview = found;
        QVERIFY(preview);
        QCOMPARE(preview->pageLabelText(), QStringLiteral("Strona : 1/3"));
        QCOMPARE(key("PIT37a", "P59"), std::string("0")); // recomputed before printing
        preview->close();
    }

    // A value that paper would cut even at the smallest size is named before printing, also
    // when the whole check is not wanted; cancelling there leaves the preview closed.
    void aValueTooLongForPaperIsNamedBeforePrinting() {
        SetValuesTooLongFinder(FindValuesTooLong);
        startWithNewSet("rbPit37", "rb6a");
        QVERIFY(openPit37('a'));
        type(page("PIT37a"), "p16", "KEDZIERZYN-KOZLE, UL. PILSUDSKIEGO 123A"); // "Nr domu"
        auto& boxes = ScriptedDialogPresenter::install();
        boxes.answers = {2}; // no check of the whole return
        QString named;
        OnNextModal([&](QWidget* dialog) {
            named = dialog->findChild<QLabel*>(QStringLiteral("LinkLabel"))->text();
            Click(dialog, "btnZamknij");
        });
        window->action("ActionDrukuj")->trigger();
        SetValuesTooLongFinder(nullptr);
        QVERIFY2(named.contains(QStringLiteral("PIT-37, Poz.16. Tekst za długi do wydruku")),
                 qPrintable(named));
        QVERIFY(named.contains(QStringLiteral("KEDZIERZYN-KOZLE, UL. PILSUDSKIEGO 123A")));
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY(!(qobject_cast<TPrevForm*>(top) && top->isVisible()));
    }

    void simulatorOpensOnceAndOutlivesThePages() {
        startWithNewSet("rbPit37", "rb6a");
        clickToolbarButton("ActionRazemOsobno");
        clickToolbarButton("ActionRazemOsobno");
        QVERIFY(openPit37('a'));
        window->action("ActionZamknijWszystkie")->trigger(); // "Z&amknij wszystkie"
        QTRY_COMPARE(window->pageWindows().size(), 0);
        int simulators = 0;
        for (QMdiSubWindow* sub : window->mdiArea()->subWindowList())
            simulators += sub->widget()->objectName() == "FormRazemOsobno";
        QCOMPARE(simulators, 1);
    }
};

QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
