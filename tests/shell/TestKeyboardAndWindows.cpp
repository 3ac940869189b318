// The program driven as a person drives it, keyboard first: check boxes reached by Tab and
// ticked by Space, the balloon, the messages panel's handle, the toolbar window on a large
// screen, the simulator's own keys, a click anywhere in a field's box, Ctrl+F4 in a row; and
// the page window as assistive technology reads it.

#include "FreshProgramFolder.h"
#include "MainWindowStart.h"
#include "ScriptedDialogPresenter.h"
#include "TempFolder.h"
#include "WindowDriving.h"
#include "formengine/TKVBEdit.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBForm.h"
#include "formengine/TKVBShape.h"
#include "pages/PageWindow.h"
#include "pages/SheetView.h"
#include "session/ProgramState.h"
#include "shell/Balloon.h"
#include "shell/MessagesPanel.h"
#include "shell/PanelSplitter.h"
#include "shell/TFormMainToolbar.h"
#include "shell/TFormOkno_glowne.h"
#include "store/SetFiles.h"
#include "store/Store.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

struct AccessibleField {
    QString name;
    QAccessible::Role role;
    bool checked;
};

// The value fields of the accessible tree under `root`, depth first, as a reader meets them.
void collectFields(QAccessibleInterface* root, QList<AccessibleField>& found) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child)
            continue;
        if (!child->object() &&
            (child->role() == QAccessible::EditableText || child->role() == QAccessible::CheckBox))
            found.append({child->text(QAccessible::Name), child->role(),
                          bool(child->state().checked)});
        collectFields(child, found);
    }
}

} // namespace

class TestKeyboardAndWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<TempFolder> program;
    std::unique_ptr<TFormOkno_glowne> window;

    std::string key(const char* section, const char* name) { return SetValue(section, name); }

    void startWithNewSet(const char* kind, const char* taxation) {
        StartWithNewSet(window, kind, taxation);
    }

    // Opens the form by its button in the toolbar window; the page window of the section.
    PageWindow* openForm(const char* action, const char* section) {
        QWidget* button = window->toolbarWindow()->buttonFor(window->action(action));
        if (!QTest::qWaitFor([button] { return button->isVisible(); }))
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return window->pageWindowNamed(section) != nullptr; }))
            return nullptr;
        return window->pageWindowNamed(section);
    }

    void clickField(PageWindow* page, const char* field) {
        const SheetRect r = page->findField(field)->SheetBounds();
        QTest::mouseClick(page->sheet(), Qt::LeftButton, {}, QPoint(r.left + 3, r.top + 3));
    }

    static void press(int key) {
        const bool back = key == Qt::Key_Backtab;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        back ? Qt::ShiftModifier : Qt::NoModifier);
    }

private slots:
    void init() { program = FreshProgramFolder(); }
    void cleanup() {
        window.reset();
        RestoreDefaultDialogPresenter();
    }

    // Keyboard alone: Tab reaches the toolbar window's buttons, Space opens the form, and the
    // page takes the keys at once: Tab opens its first field, text typed lands there.
    void aFormOpensAndFillsFromTheKeyboard() {
        startWithNewSet("rbPit37", "rb6a");
        QWidget* button = window->toolbarWindow()->buttonFor(window->action("ActionPIT37"));
        QTRY_VERIFY(button->isVisible());
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasFocus());
        QTest::keyClick(button, Qt::Key_Space);
        QTRY_VERIFY(window->pageWindowNamed("PIT37a"));
        PageWindow* a = window->pageWindowNamed("PIT37a");
        QTRY_VERIFY(a->sheet()->hasFocus());
        press(Qt::Key_Tab);
        QCOMPARE(a->currentField(), std::string("p1"));
        QTest::keyClicks(QApplication::focusWidget(), "1112223334");
        press(Qt::Key_Tab);
        QCOMPARE(key("PIT37a", "P1"), std::string("1112223334"));
    }

    // PIT-36 page 1 from p5 on: every box of p6 and p8 in its place, Space ticking it as a click
    // does (its group mates cleared, the form stored), Shift+Tab going back the same way.
    void tabAndSpaceWalkThroughTheCheckBoxes() {
        startWithNewSet("rbPit36", "rb6a");
        PageWindow* a = openForm("ActionPIT36", "PIT36a");
        QVERIFY(a);
        clickField(a, "p5");
        QTRY_VERIFY(a->editor()->hasFocus());
        struct Step {
            int key;
            const char* focused; // the field with the editor or the focus mark
            const char* stored;  // a key of PIT36a and its value afterwards, or null
            const char* value;
        } steps[] = {
            {Qt::Key_Tab, "p6a", "P6a", "[X]"},         {Qt::Key_Space, "p6a", "P6a", "[  ]"},
            {Qt::Key_Space, "p6a", "P6a", "[X]"},       {Qt::Key_Tab, "p6b", nullptr, nullptr},
            {Qt::Key_Space, "p6b", "P6a", "[  ]"},      {Qt::Key_Tab, "p6c", "P6b", "[X]"},
            {Qt::Key_Tab, "p6d", nullptr, nullptr},     {Qt::Key_Tab, "p7", nullptr, nullptr},
            {Qt::Key_Tab, "p8a", nullptr, nullptr},     {Qt::Key_Space, "p8a", "P8a", "[X]"},
            {Qt::Key_Tab, "p8b", nullptr, nullptr},     {Qt::Key_Space, "p8b", "P8a", "[  ]"},
            {Qt::Key_Tab, "p9", "P8b", "[X]"},          {Qt::Key_Backtab, "p8b", nullptr, nullptr},
            {Qt::Key_Backtab, "p8a", nullptr, nullptr}, {Qt::Key_Backtab, "p7", nullptr, nullptr},
            {Qt::Key_Backtab, "p6d", nullptr, nullptr}, {Qt::Key_Space, "p6d", "P6d", "[X]"},
            {Qt::Key_Backtab, "p6c", "P6b", "[  ]"},
        };
        for (const Step& step : steps) {
            press(step.key);
            const TKVBEditField* box = a->sheet()->focusedField();
            const std::string focused = box ? box->Name() : a->currentField();
            QVERIFY2(
                focused == step.focused,
                (std::string(step.focused) + " expected, " + focused + " has the focus").c_str());
            const bool isBox = std::string(step.focused).size() == 3;
            QCOMPARE(a->editor()->isVisible(), !isBox);
            QTRY_COMPARE(a->sheet()->hasFocus(), isBox);
            if (step.stored)
                QCOMPARE(key("PIT36a", step.stored), std::string(step.value));
        }
        // The focus mark: a dotted frame just around the box.
        const QImage sheet = a->sheet()->grab().toImage();
        const SheetRect r = a->findField("p6c")->SheetBounds();
        int inked = 0;
        for (int x = r.left - 3; x <= r.left + r.width + 2; ++x)
            inked += qGray(sheet.pixel(x, r.top - 3)) < 128;
        QVERIFY2(inked > r.width / 3, "no focus mark above p6c");
    }

    // The spouse's column lies at the right edge of the page: the balloon shows whole.
    void transferBalloonIsWholeOnTheScreen() {
        startWithNewSet("rbPit37", "rb6b");
        Store::instance().writeKey(DataSetPath(), "PITOa", "P27", "1234,56");
        PageWindow* page = openForm("ActionPIT37", "PIT37a");
        QVERIFY(page);
        window->action("Action_b")->trigger();
        QTRY_VERIFY((page = window->pageWindowNamed("PIT37a")) && page->page().letter == 'b');
        const auto markers = page->markers(MarkerTag::Rule);
        QCOMPARE(markers.size(), 1);
        page->ensureWidgetVisible(markers[0]);
        QTest::mouseClick(markers[0], Qt::LeftButton);
        auto* balloon = page->sheet()->findChild<Balloon*>();
        QVERIFY(balloon && balloon->isVisible());
        QVERIFY(balloon->isWindow());
        const QRect screen = page->screen()->availableGeometry();
        QVERIFY2(screen.contains(balloon->frameGeometry()), "the balloon leaves the screen");
        auto* text = balloon->findChildren<QLabel*>().at(1);
        QCOMPARE(text->text(), balloon->text());
        QVERIFY(text->text().contains("poz.27 wynosi 1234,56"));
        QVERIFY(text->width() >= text->sizeHint().width());
        QVERIFY(balloon->rect().contains(QRect(text->mapTo(balloon, QPoint()), text->size())));
        QTest::mouseClick(balloon, Qt::LeftButton, {}, QPoint(5, balloon->height() - 5));
        QCOMPARE(key("PIT37a", "P92"), std::string("1234,56"));
    }

    // POKAŻ collapses the panel; a click on its handle brings it back, and page windows keep
    // their last rows above it as it grows.
    void messagesPanelComesBackByAClickOnItsHandle() {
        startWithNewSet("rbPit37", "rb6a");
        PageWindow* page = openForm("ActionPIT37", "PIT37a");
        QVERIFY(page);
        PanelSplitter* splitter = window->messagesSplitter();
        window->linkClicked("PIT37a#P9");
        QCOMPARE(splitter->panelHeight(), 0);
        QSplitterHandle* handle = splitter->handle(1);
        QCOMPARE(handle->toolTip(), QStringLiteral("rozwiń listę komunikatów"));
        QTest::mouseClick(handle, Qt::LeftButton, {}, handle->rect().center());
        QCOMPARE(splitter->panelHeight(), PanelSplitter::kRestoreHeight);

        QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(page->parentWidget());
        QCOMPARE(sub->geometry().bottom(), window->mdiArea()->viewport()->height() - 1);
        splitter->setPanelHeight(200);
        QTRY_VERIFY(sub->geometry().bottom() < window->mdiArea()->viewport()->height());
        splitter->setPanelHeight(0);
        QTest::mouseClick(handle, Qt::LeftButton, {}, handle->rect().center());
        QCOMPARE(splitter->panelHeight(), 200); // the height it last had
        QTRY_COMPARE(sub->geometry().bottom(), window->mdiArea()->viewport()->height() - 1);
    }

    // Maximised on 1280 x 1024, the toolbar window shows all its buttons, none behind "»".
    void toolbarWindowShowsEveryButtonOnALargeScreen() {
        startWithNewSet("rbPit28", "rb6a");
        window->resize(1280, 1024 - 30);
        for (QAction* action : window->findChildren<QAction*>())
            if (action->objectName().startsWith("ActionPIT") && !action->objectName().contains('_'))
                action->setVisible(true); // the longest column there is
        QWidget* toolbar = window->toolbarWindow();
        const QStringList names = {"ActionPIT28B",   "ActionPIT2K",      "ActionPITZG",
                                   "ActionTestZezn", "ActionKalkulator", "ActionRazemOsobno",
                                   "ActionPIT28"};
        for (const QString& name : names) {
            QWidget* button = window->toolbarWindow()->buttonFor(window->action(name));
            QTRY_VERIFY2(button->isVisible(), qPrintable(name));
            QVERIFY2(
                toolbar->rect().contains(QRect(button->mapTo(toolbar, QPoint()), button->size())),
                qPrintable(name));
        }
        auto* more = toolbar->findChild<QWidget*>("qt_toolbar_ext_button");
        QVERIFY(!more || !more->isVisible());
    }

    void simulatorClosesByZakonczAndByAltZ() {
        startWithNewSet("rbPit37", "rb6b");
        auto simulatorWindows = [this] {
            int count = 0;
            for (QMdiSubWindow* sub : window->mdiArea()->subWindowList())
                count += !sub->widget() || sub->widget()->objectName() == "FormRazemOsobno";
            return count;
        };
        for (const char* way : {"Zakończ", "Alt+Z"}) {
            QWidget* button =
                window->toolbarWindow()->buttonFor(window->action("ActionRazemOsobno"));
            QTRY_VERIFY(button->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(simulatorWindows(), 1);
            QWidget* form = window->mdiArea()->activeSubWindow()->widget();
            QCOMPARE(form->objectName(), QStringLiteral("FormRazemOsobno"));
            if (QByteArray(way) == "Zakończ") {
                Click(form, "Zakoncz");
            } else {
                QWidget* input = form->findChild<QWidget*>("Przychod1");
                QTest::mouseClick(input, Qt::LeftButton);
                QTRY_VERIFY(input->isAncestorOf(QApplication::focusWidget()));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier);
            }
            QTRY_COMPARE(simulatorWindows(), 0);               // no empty frame left behind
            QVERIFY2(!QApplication::activeModalWidget(), way); // "Zestawy danych" did not open
        }
    }

    // The top of the tallest box drawn around the field alone.
    static int boxTop(const PageWindow& page, const TKVBEditField& field) {
        auto holds = [](const SheetRect& box, const SheetRect& r) {
            return r.left >= box.left && r.top >= box.top &&
                   r.left + r.width <= box.left + box.width &&
                   r.top + r.height <= box.top + box.height;
        };
        int top = field.SheetBounds().top;
        for (const TKVBShape* shape : page.form().ComponentsOf<TKVBShape>()) {
            const SheetRect box = shape->SheetBounds();
            int held = 0;
            for (const TKVBEditField* other : page.form().ComponentsOf<TKVBEditField>())
                held += holds(box, other->SheetBounds()) ? 1 : 0;
            if (held == 1 && holds(box, field.SheetBounds()))
                top = std::min(top, box.top);
        }
        return top;
    }

    // The upper part of a tall box (the tax office's box of PIT-37: p5 at its foot, under its
    // caption) is the field.
    void aClickInTheUpperPartOfATallBoxOpensItsField() {
        startWithNewSet("rbPit37", "rb6a");
        PageWindow* page = openForm("ActionPIT37", "PIT37a");
        QVERIFY(page);
        const SheetRect r = page->findField("p5")->SheetBounds();
        const int top = boxTop(*page, *page->findField("p5"));
        QVERIFY(top <= r.top - 30);               // a tall box
        const QPoint above(r.left + 10, top + 3); // in the box, over its caption
        page->ensureVisible(above.x(), above.y());
        QTest::mouseClick(page->sheet(), Qt::LeftButton, {}, above);
        QCOMPARE(page->currentField(), std::string("p5"));
        QTRY_VERIFY(page->editor()->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), "12");
        QCOMPARE(page->editor()->text(), QStringLiteral("12"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(key("PIT37a", "P5"), std::string("12"));
    }

    // Ctrl+F4 closes the active page and the page before it takes its place, so the next
    // Ctrl+F4 closes that one. The title names the set.
    void ctrlF4ClosesOnePageAfterAnother() {
        startWithNewSet("rbPit37", "rb6a");
        QCOMPARE(window->windowTitle(), QStringLiteral("Velunor 2006 - PIT-37 (zestaw nr 1)"));
        PageWindow* pit37 = openForm("ActionPIT37", "PIT37a");
        clickField(pit37, "p9");
        QTRY_VERIFY(pit37->editor()->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), "NOWAK");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Velunor 2006 - PIT-37 NOWAK (zestaw nr 1)"));
        QVERIFY(openForm("ActionPITD", "PITDa"));
        QCOMPARE(window->pageWindows().size(), 2);
        QTest::keyClick(window.get(), Qt::Key_F4, Qt::ControlModifier);
        QTRY_COMPARE(window->pageWindows().size(), 1);
        QTRY_COMPARE(window->activePageWindow(), window->pageWindowNamed("PIT37a"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        QTRY_COMPARE(window->pageWindows().size(), 0);
    }

    // PIT-37 page 1 as a screen reader gets it: every value field named by its caption, in the
    // order Tab walks them, the check boxes with their state; the editor named after its field;
    // the warning markers named by their tip; the messages panel's links as actions.
    void accessibleTreeOfPit37Page1() {
        startWithNewSet("rbPit37", "rb6a");
        Store::instance().writeKey(DataSetPath(), "PIT37a", "P87", "10,00");
        Store::instance().writeKey(DataSetPath(), "PIT37a", "P9", "KOWALSKA");
        PageWindow* page = openForm("ActionPIT37", "PIT37a");
        QVERIFY(page);
        const QString joint = QStringLiteral("wspólnie z małżonkiem, zgodnie z wnioskiem, o którym "
                                             "mowa w art. ");
        const QString taxation = QStringLiteral("6. Wybór sposobu opodatkowania: ");
        const QString purpose = QStringLiteral("8. Cel złożenia formularza: ");
        const QStringList expected = {
            "1. Numer Identyfikacji Podatkowej podatnika",
            "2. Numer Identyfikacji Podatkowej małżonka",
            "5. Rok",
            taxation + "1. indywidualnie",
            taxation + "2. " + joint + "6 ust. 2 ustawy",
            taxation + "3. " + joint + "6a ust. 1 ustawy",
            taxation + "4. w sposób przewidziany dla osób samotnie wychowujących dzieci",
            "7. Urząd skarbowy, do którego adresowane jest zeznanie",
            purpose + "1. złożenie zeznania",
            purpose + "2. korekta zeznania",
            "9. Nazwisko",
            "10. Pierwsze imię",
            "11. Data urodzenia",
            "12. Województwo",
            "13. Powiat",
            "14. Gmina",
            "15. Ulica",
            "16. Nr domu",
            "17. Nr lokalu",
            "18. Miejscowość",
            "19. Kod pocztowy",
            "20. Poczta",
            "21. Nazwisko",
            "22. Pierwsze imię",
            "23. Data urodzenia",
            "24. Województwo",
            "25. Powiat",
            "26. Gmina",
            "27. Ulica",
            "28. Nr domu",
            "29. Nr lokalu",
            "30. Miejscowość",
            "31. Kod pocztowy",
            "32. Poczta"};
        QList<AccessibleField> fields;
        collectFields(QAccessible::queryAccessibleInterface(page), fields);
        QStringList names;
        for (const AccessibleField& field : fields)
            names << field.name;
        QCOMPARE(names, expected);
        QCOMPARE(fields.size(), int(page->valueFields().size())); // every value field is there
        for (const AccessibleField& field : fields) {
            const bool box = field.name.startsWith(taxation) || field.name.startsWith(purpose);
            QCOMPARE(field.role, box ? QAccessible::CheckBox : QAccessible::EditableText);
            QCOMPARE(field.checked, field.name == taxation + "1. indywidualnie");
        }

        // F5: a marker beside p8a, and the panel's POKAŻ link to p87 as an action.
        window->action("ActionSprawdzFormularz")->trigger();
        QCOMPARE(page->markers(MarkerTag::Warning).size(), 1);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(page->markers(MarkerTag::Warning)[0])->text(QAccessible::Name),
            QStringLiteral("Uwaga"));
        QAccessibleInterface* panel =
            QAccessible::queryAccessibleInterface(window->messagesPanel()->label());
        QVERIFY(panel->text(QAccessible::Description).contains("Poz.87"));
        const QStringList actions = panel->actionInterface()->actionNames();

        // The sheet's items act as clicks do; the value is the field's text.
        QAccessibleInterface* sheet = QAccessible::queryAccessibleInterface(page->sheet());
        auto item = [sheet](const QString& name) -> QAccessibleInterface* {
            for (int i = 0; i < sheet->childCount(); ++i)
                if (sheet->child(i)->text(QAccessible::Name) == name)
                    return sheet->child(i);
            return nullptr;
        };
        QCOMPARE(item("9. Nazwisko")->text(QAccessible::Value), QStringLiteral("KOWALSKA"));
        item(purpose + "2. korekta zeznania")
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(key("PIT37a", "P8b"), std::string("[X]"));
        QVERIFY(item(purpose + "2. korekta zeznania")->state().checked);
        QTRY_VERIFY(item(purpose + "2. korekta zeznania")->state().focused);
        item("10. Pierwsze imię")
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(page->currentField(), std::string("p10"));
        QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(page->editor());
        QCOMPARE(editor->text(QAccessible::Name), QStringLiteral("10. Pierwsze imię"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        // The POKAŻ link to p87, followed as a click follows it.
        const auto show = std::find_if(actions.begin(), actions.end(), [](const QString& name) {
            return name.startsWith("POKAŻ") && name.contains("Poz.87");
        });
        QVERIFY2(show != actions.end(), qPrintable(actions.join(" | ")));
        panel->actionInterface()->doAction(*show);
        QTRY_COMPARE(window->pageWindowNamed("PIT37a")->page().letter, 'b');
        QCOMPARE(window->pageWindowNamed("PIT37a")->currentField(), std::string("p87"));
    }

    // Names as a reader gets them elsewhere: a caption beside the box, and boxes of a grid that
    // carry only their number, named by their row and column.
    void fieldNamesOnOtherPages_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("PIT-37 p37")
            << "PIT37b"
            << "p37"
            << "37. Zaliczka pobrana przez płatnika"
            << "1. Wynagrodzenia i inne przychody ze stosunku służbowego, stosunku pracy, pracy "
               "nakładczej, spółdzielczego stosunku pracy";
        QTest::newRow("PIT/O p11")
            << "PITOa"
            << "p11"
            << "11. Darowizny, o których mowa w art. 26 ust. 1 pkt 9 ustawy (podatnik)"
            << "";
        QTest::newRow("PIT/O p12")
            << "PITOa"
            << "p12"
            << "12. Darowizny, o których mowa w art. 26 ust. 1 pkt 9 ustawy (małżonek)"
            << "";
        QTest::newRow("PIT/M p28a")
            << "PITMa"
            << "p28a"
            << "28. Prawo pobierania pożytków z dochodu dzieci przysługuje: 1. obojgu rodzicom"
            << "";
    }
    void fieldNamesOnOtherPages() {
        QFETCH(QString, page);
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(QString, description);
        const PageInfo* info = FindPage(page.toStdString());
        PageWindow window(*info, *LoadPageDescription(*info));
        QAccessibleInterface* sheet = QAccessible::queryAccessibleInterface(window.sheet());
        const TKVBEditField* wanted = window.findField(field.toStdString());
        QAccessibleInterface* item = nullptr;
        for (int i = 0; i < sheet->childCount() && !item; ++i)
            if (sheet->child(i)->text(QAccessible::Name) == window.sheet()->caption(wanted))
                item = sheet->child(i);
        QVERIFY(item);
        QCOMPARE(item->text(QAccessible::Name), name);
        QCOMPARE(item->text(QAccessible::Description), description);
    }
};

QTEST_MAIN(TestKeyboardAndWindows)
#include "TestKeyboardAndWindows.moc"
