/*
 * Drives the start dialog, in which a user creates, opens or deletes a saved set, and checks what
 * is left afterwards in the save folder and in the globals CurrentSetFile and DeclarationKind.
 * Tests write their set files first, then create the dialog, act on it by object name and read its
 * result. Message boxes go through ScriptedDialogPresenter, which gives the prepared answers and
 * records the calls; it is replaced by the default again at the end of a test. Further tests cover
 * file locks, unreadable sets and the help window opened from the dialog.
 */
#include "FreshProgramFolder.h"
#include "ScriptedDialogPresenter.h"
#include "TempFolder.h"
#include "session/ProgramState.h"
#include "shell/HelpWindow.h"
#include "shell/TFormHis.h"
#include "store/FileLocks.h"
#include "store/SetFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include <sys/stat.h>
#include <unistd.h>

class TestStartDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<TempFolder> program;

    // Gives null when no child has both this name and this type, so the type asked for must be the
    // widget's class or one of its bases. QWidget fits any widget.
    template <typename T> T* child(QWidget& dialog, const char* name) {
        return dialog.findChild<T*>(QString::fromLatin1(name));
    }
    // Clicks near the top left corner and not in the middle. A radio button stretched beyond its
    // text does not react over its empty part, so the middle could miss it.
    void click(QWidget& dialog, const char* name) {
        QTest::mouseClick(child<QWidget>(dialog, name), Qt::LeftButton, {}, QPoint(4, 4));
    }
    // Writes the file directly, past the program's own saving code, so a test decides each byte
    // that the dialog will read.
    void saveSet(int number, const std::string& bytes) {
        WriteBytes(SaveFolder() + SetFileName(number), bytes);
    }
    // The row is the place in the list, not the number of the set: with sets 1 and 3 saved, row 1
    // is set 3. Item rectangles are in viewport coordinates, hence the click on the viewport.
    void selectRow(TFormHis& dialog, int row) {
        QListWidget* list = dialog.savedSets();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

private slots:
    // Runs before each test and each data row, so no set file is carried over from one to the
    // next.
    void init() { program = FreshProgramFolder(); }

    // With an empty list, OK on "open" must leave the dialog standing, because there is no set to
    // take.
    void withoutSavedSetsNothingOpensOrDeletes() {
        TFormHis dialog;
        dialog.show();
        QVERIFY(!child<QPushButton>(dialog, "btnUsun")->isEnabled());
        click(dialog, "rbOpen");
        click(dialog, "btnOK");
        QVERIFY(dialog.isVisible());
    }

    void newSetTakesTheFreeNumberAndTheWayOfTaxation() {
        // Numbers 1 and 3 are taken and 2 is free. The set with number 301 is in the folder too,
        // but the list leaves it out.
        saveSet(1, "[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\nP9=KOWALSKI\r\nP10=JAN\r\n");
        saveSet(3, "[MAIN]\r\nPIT=PIT28\r\n");
        saveSet(301, "[MAIN]\r\nPIT=PIT28\r\n");
        TFormHis dialog;
        dialog.show();
        QCOMPARE(dialog.listedNumbers(), (QList<int>{1, 3}));
        // Numbered, so that two sets of one name are told apart.
        QCOMPARE(dialog.savedSets()->item(0)->text(),
                 QStringLiteral("nr 1: KOWALSKI JAN (PIT-37)"));
        QCOMPARE(dialog.savedSets()->item(1)->text(), QStringLiteral("nr 3: bez nazwy (PIT-28)"));
        QVERIFY(child<QPushButton>(dialog, "btnUsun")->isEnabled());

        // The ways of taxation in Panel1 are offered for PIT-37 and hidden for PIT-28, so the kind
        // has to be chosen before rb6d can be clicked.
        click(dialog, "rbPit28");
        QVERIFY(!child<QWidget>(dialog, "Panel1")->isVisible());
        click(dialog, "rbPit37");
        QVERIFY(child<QWidget>(dialog, "Panel1")->isVisible());
        click(dialog, "rb6d");
        click(dialog, "btnOK");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The new set fills the gap between 1 and 3 instead of going after the highest number.
        QCOMPARE(CurrentSetFile, std::string("2.ip6"));
        QCOMPARE(DeclarationKind, Declaration::PIT37);
        // The file is compared byte by byte. Choosing rb6d marks P6d with [X], and the other three
        // ways are written as empty boxes and not left out.
        QCOMPARE(ReadBytes(SaveFolder() + "2.ip6"),
                 std::string("[MAIN]\r\nPIT=PIT37\r\nVER=06\r\n[PIT37a]\r\nP6a=[  ]\r\nP6b=[  ]\r\n"
                             "P6c=[  ]\r\nP6d=[X]\r\n"));
    }

    void openingASavedSetTakesItsKind() {
        saveSet(1, "[MAIN]\r\nPIT=PIT38\r\n");
        saveSet(2, "[MAIN]\r\nPIT=PIT36L\r\n");
        TFormHis dialog;
        dialog.show();
        selectRow(dialog, 1);
        // Choosing a row also switches the dialog to opening, so OK needs no further click on
        // rbOpen.
        QVERIFY(child<QRadioButton>(dialog, "rbOpen")->isChecked());
        click(dialog, "btnOK");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(CurrentSetFile, std::string("2.ip6"));
        QCOMPARE(DeclarationKind, Declaration::PIT36L);

        // This part relies on the first dialog having set CurrentSetFile to 2.ip6.
        TFormHis again; // the set already open: closed without reloading anything
        QSignalSpy ended(&again, &TFormHis::terminationRequested);
        again.show();
        selectRow(again, 1);
        QTest::mouseDClick(again.savedSets()->viewport(), Qt::LeftButton, {},
                           again.savedSets()->visualItemRect(again.savedSets()->item(1)).center());
        QVERIFY(!again.isVisible());
        QCOMPARE(again.result(), int(QDialog::Rejected));
        // Rejected here means that the open set stays. It must not be taken for leaving the
        // program, which terminationRequested would announce.
        QCOMPARE(ended.count(), 0);
    }

    // The first click of a double click must not move the list under the second one.
    void aDoubleClickOnASavedSetOpensItAtOnce() {
        saveSet(1, "[MAIN]\r\nPIT=PIT38\r\n");
        TFormHis dialog;
        dialog.show();
        click(dialog, "rbPit37"); // with the ways of taxation shown
        QListWidget* list = dialog.savedSets();
        // The list's place within the dialog is noted before the first click and compared after
        // it. If choosing a row hid the panel and moved the list, the second click would land on
        // something else.
        const QPoint before = list->mapTo(&dialog, QPoint(0, 0));
        const QPoint item = list->visualItemRect(list->item(0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
        QCOMPARE(list->mapTo(&dialog, QPoint(0, 0)), before);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(CurrentSetFile, std::string("1.ip6"));
    }

    // Keyboard only: the arrow key chooses a saved set, Enter opens it.
    void aSetChosenWithTheKeysIsOpened() {
        saveSet(1, "[MAIN]\r\nPIT=PIT38\r\n");
        TFormHis dialog;
        dialog.show();
        // A window has to be active before one of its widgets can get the keyboard focus, so this
        // wait comes before setFocus.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.savedSets()->setFocus();
        QTRY_VERIFY(dialog.savedSets()->hasFocus());
        QTest::keyClick(dialog.savedSets(), Qt::Key_Down);
        QTest::keyClick(dialog.savedSets(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(CurrentSetFile, std::string("1.ip6"));
    }

    void deletingASetAsksFirst() {
        saveSet(1, "[MAIN]\r\nPIT=PIT37\r\n");
        saveSet(2, "[MAIN]\r\nPIT=PIT40\r\n");
        CurrentSetFile = "1.ip6";
        auto& boxes = ScriptedDialogPresenter::install();
        // Answers count the buttons from 1: 2 is &NIE and 1 is &TAK. The first attempt is refused
        // and the file stays, the second deletes set 2, and the third is kept for set 1.
        boxes.answers = {2, 1, 1};
        TFormHis dialog;
        dialog.show();
        selectRow(dialog, 1);
        click(dialog, "btnUsun");
        QVERIFY(QFile::exists(QString::fromStdString(SaveFolder() + "2.ip6")));
        // No new selection is needed: after a refusal the same row is still chosen.
        click(dialog, "btnUsun");
        QVERIFY(!QFile::exists(QString::fromStdString(SaveFolder() + "2.ip6")));
        QCOMPARE(dialog.listedNumbers(), QList<int>{1});
        QCOMPARE(boxes.calls.size(), 2);
        QCOMPARE(boxes.calls[0].text,
                 QStringLiteral("Czy na pewno chcesz usunąć zestaw nr 2: bez nazwy (PIT-40)\r\n"
                                "z wszystkimi zapisanymi formularzami?"));
        QCOMPARE(boxes.calls[0].buttons, (QStringList{"&TAK", "&NIE", ""}));
        QCOMPARE(boxes.calls[0].caption, QStringLiteral("Informacja"));
        QCOMPARE(CurrentSetFile, std::string("1.ip6")); // another set was deleted

        // Set 1 is now the only row. It is also the open one, so deleting it has to empty
        // CurrentSetFile, and with no row left the delete button is disabled.
        selectRow(dialog, 0);
        click(dialog, "btnUsun");
        QVERIFY(!child<QPushButton>(dialog, "btnUsun")->isEnabled());
        QVERIFY(CurrentSetFile.empty());
        RestoreDefaultDialogPresenter();
    }

    // A FIFO named like a set would block whoever opens it: the list leaves it out with a note,
    // and a new set never takes its number.
    void aSetNameThatIsNoRegularFileIsSkippedWithANote() {
        saveSet(1, "[MAIN]\r\nPIT=PIT37\r\n");
        QVERIFY(::mkfifo((SaveFolder() + "2.ip6").c_str(), 0600) == 0);
        saveSet(3, "[MAIN]\r\nPIT=PIT28\r\n");
        TFormHis dialog;
        dialog.show();
        QCOMPARE(dialog.listedNumbers(), (QList<int>{1, 3}));
        auto* note = child<QLabel>(dialog, "SkippedSets");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("Pominięto pliki, które nie są zestawami danych: "
                                              "2.ip6 (to jest kolejka FIFO, nie zwykły plik)"));
        click(dialog, "rbPit28");
        click(dialog, "btnOK");
        // Number 2 is held by the FIFO and 3 by a set, so the first number free of any file is 4.
        QCOMPARE(CurrentSetFile, std::string("4.ip6"));
    }

    // Another velmain shows the set: this one says so and neither opens nor deletes it.
    void aSetShownByAnotherVelmainIsNeitherOpenedNorDeleted() {
        saveSet(1, "[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\nP9=KOWALSKI\r\nP10=JAN\r\n");
        // Kept to show at the end that neither attempt changed a byte of the set.
        const std::string bytes = ReadBytes(SaveFolder() + "1.ip6");
        SetClaim otherVelmain; // its lock of its own, as another process holds it
        QVERIFY(otherVelmain.claim(SaveFolder() + "1.ip6"));
        auto& boxes = ScriptedDialogPresenter::install();
        boxes.answers = {1};
        TFormHis dialog;
        dialog.show();
        selectRow(dialog, 0);
        click(dialog, "btnOK");
        QVERIFY(dialog.isVisible());
        QVERIFY(CurrentSetFile.empty());
        QCOMPARE(boxes.calls.size(), 1);
        QCOMPARE(boxes.calls[0].text,
                 QStringLiteral("Zestaw 1.ip6 (KOWALSKI JAN (PIT-37)) jest już otwarty w innym "
                                "oknie programu Velunor 2006.\r\nZamknij go tam albo wybierz inny "
                                "zestaw."));
        selectRow(dialog, 0);
        click(dialog, "btnUsun");
        // The refused opening gave one box. The deletion adds two, the question and then the
        // refusal, so the refusal is call 2 counted from 0.
        QCOMPARE(boxes.calls.size(), 3);
        QCOMPARE(boxes.calls[2].text, QStringLiteral("Zestawu nie można usunąć: jest otwarty w "
                                                     "innym oknie programu Velunor 2006."));
        QCOMPARE(ReadBytes(SaveFolder() + "1.ip6"), bytes);

        // The same dialog is used again, so the earlier refusal must not be remembered: the lock
        // is tried anew on each OK.
        otherVelmain.release(); // the other velmain ended
        selectRow(dialog, 0);
        click(dialog, "btnOK");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(CurrentSetFile, std::string("1.ip6"));
        // A second claim in the same process fails as well, which makes it possible to test the
        // lock without starting another program.
        SetClaim third;
        QVERIFY(!third.claim(SaveFolder() + "1.ip6")); // now this velmain holds it
        RestoreDefaultDialogPresenter();
    }

    // Each row names a way to spoil the set and the reason that the message must then give.
    void aSetThatCannotBeReadSaysWhyAndStaysUnopened_data() {
        QTest::addColumn<QString>("spoil");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "folder"
                                << "to jest folder, nie plik";
        QTest::newRow("FIFO") << "fifo"
                              << "to jest kolejka FIFO, nie zwykły plik";
        QTest::newRow("mode 0200") << "0200"
                                   << "brak prawa dostępu do pliku";
    }
    // The set was listed and cannot be read when it is opened: the reason is shown, nothing is
    // opened and the file stays as it is.
    void aSetThatCannotBeReadSaysWhyAndStaysUnopened() {
        QFETCH(QString, spoil);
        QFETCH(QString, reason);
        // Only the row about the file mode depends on the user. The folder and the FIFO are
        // refused for root as well.
        if (spoil == "0200" && ::geteuid() == 0)
            QSKIP("root reads a file whatever its mode");
        saveSet(1, "[MAIN]\r\nPIT=PIT38\r\n");
        saveSet(2, "[MAIN]\r\nPIT=PIT37\r\n");
        const std::string set = SaveFolder() + "2.ip6";
        auto& boxes = ScriptedDialogPresenter::install();
        TFormHis dialog;
        dialog.show();
        // The list must be read while set 2 is still a good file. Spoiled earlier, the FIFO for
        // one would be left out of the list and could not be chosen.
        QCOMPARE(dialog.listedNumbers(), (QList<int>{1, 2}));
        if (spoil == "0200") {
            QVERIFY(::chmod(set.c_str(), 0200) == 0);
        } else {
            // The name has to be free first, since mkfifo and mkdir both fail on a path that
            // exists.
            QFile::remove(QString::fromStdString(set));
            QVERIFY(spoil == "fifo" ? ::mkfifo(set.c_str(), 0600) == 0
                                    : QDir().mkdir(QString::fromStdString(set)));
        }
        // stat reads the file's data without opening it, so it neither blocks on the FIFO nor
        // needs the right to read.
        struct stat before {};
        QVERIFY(::stat(set.c_str(), &before) == 0);
        selectRow(dialog, 1);
        click(dialog, "btnOK");
        QVERIFY(dialog.isVisible());
        QVERIFY(CurrentSetFile.empty());
        QCOMPARE(boxes.calls.size(), 1);
        // Both values go into one arg call, so a percent sign in the path would not be taken for a
        // place to fill.
        QCOMPARE(boxes.calls[0].text, QStringLiteral("Nie można odczytać pliku %1: %2.")
                                          .arg(QString::fromStdString(set), reason));
        struct stat after {};
        QVERIFY(::stat(set.c_str(), &after) == 0);
        // The same inode shows that the file was not replaced by a new one. Mode and size show
        // that it was not changed in place either.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
        RestoreDefaultDialogPresenter();
    }

    void helpButtonsShowTheKindsTopic() {
        TFormHis dialog;
        dialog.show();
        click(dialog, "rbPit37Help");
        HelpWindow* help = HelpWindow::instance();
        QVERIFY(help->isVisible());
        QCOMPARE(help->currentTopic(), QStringLiteral("PIT-37"));
        QCOMPARE(help->windowTitle(), QStringLiteral("Pomoc - PIT-37"));
        QVERIFY(help->browser()->toPlainText().contains("PIT-37"));
        for (const char* topic : {"PIT-28", "PIT-36", "PIT-36L", "PIT-37", "PIT-38", "PIT-40",
                                  "Instrukcja", "Licencja"})
            QVERIFY2(!HelpWindow::topicText(topic).isEmpty(), topic);
        // A name without a topic gives empty text and no error, and so does one that points out of
        // the help folder.
        QVERIFY(HelpWindow::topicText("PIT-99").isEmpty());
        QVERIFY(HelpWindow::topicText("../shell").isEmpty());
        help->close();
    }

    // The dialog waits modally over its main window, and the help it opened takes clicks all
    // the same; the main window does not.
    void theHelpIsUsableWhileTheDialogWaits() {
        QWidget main;
        auto* behind = new QPushButton(QStringLiteral("Za oknem"), &main);
        QSignalSpy behindClicked(behind, &QPushButton::clicked);
        main.show();
        TFormHis dialog(&main);
        QString topicAfterClick;
        // exec blocks until the dialog ends, so the clicks are queued beforehand and run inside
        // its event loop.
        QTimer::singleShot(0, this, [&] {
            click(dialog, "rbPit36Help");
            HelpWindow* help = HelpWindow::instance();
            QTreeWidget* contents = help->contents();
            QTreeWidgetItem* licence = contents->topLevelItem(1);
            // Clicks through the windows, as the window system delivers them.
            const QPoint item = contents->visualItemRect(licence).center();
            // The modal block applies to windows. A click sent straight to the widget would pass
            // it by and prove nothing about the main window.
            QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {},
                              contents->viewport()->mapTo(help, item));
            // The topic is only noted here and compared after exec. A failed check inside this
            // function would return before the click on btnAnuluj, and exec would go on waiting.
            topicAfterClick = help->currentTopic();
            QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {},
                              behind->mapTo(&main, behind->rect().center()));
            help->close();
            click(dialog, "btnAnuluj");
        });
        // Returns because the queued function clicks btnAnuluj as its last step.
        dialog.exec();
        QCOMPARE(topicAfterClick, QStringLiteral("Licencja"));
        QCOMPARE(behindClicked.count(), 0);
    }

    void theHelpSearchFindsTopicsWithoutPolishLetters() {
        HelpWindow::showTopic("Instrukcja");
        HelpWindow* help = HelpWindow::instance();
        QTest::keyClicks(help->searchBox(), "skladki spoleczne");
        // A copy of the results, still used further down after the search box has been changed.
        const QStringList found = help->foundTopics();
        QVERIFY(found.contains("wspolne/skladki-spoleczne"));
        help->searchBox()->clear();
        // The whole text is set at once this time, in capitals and with other word endings than
        // the topic's, and the topic must still be found.
        help->searchBox()->setText(QStringLiteral("SKŁADKI zdrowotna")); // "składkę zdrowotną"
        QVERIFY(help->foundTopics().contains("wspolne/skladka-zdrowotna"));
        help->searchBox()->clear();
        // The first search is repeated, so that the results on show are again those in found when
        // Enter opens the first of them.
        QTest::keyClicks(help->searchBox(), "skladki spoleczne");
        QVERIFY(!found.contains("Licencja"));
        QVERIFY(help->findChild<QLabel*>("HelpFound")->text().startsWith("Znalezione tematy: "));
        QTest::keyClick(help->searchBox(), Qt::Key_Return);
        QCOMPARE(help->currentTopic(), found.front());

        help->searchBox()->clear();
        // An empty search box brings back the full contents, in their order.
        QCOMPARE(help->foundTopics(), HelpWindow::contentsTopics());
        QTest::keyClicks(help->searchBox(), "760 Internet");
        // Each topic found must hold the number too, so a match on the word "Internet" alone is
        // not enough.
        for (const QString& topic : help->foundTopics())
            QVERIFY2(HelpWindow::topicText(topic).contains("760"), qPrintable(topic));
        QVERIFY(help->foundTopics().contains("PIT-O/internet"));
        help->close();
    }

    void closingWithoutASetEndsTheProgram() {
        TFormHis dialog;
        QSignalSpy ended(&dialog, &TFormHis::terminationRequested);
        dialog.show();
        click(dialog, "btnAnuluj");
        // With no set open, cancelling leaves nothing to work on, so the dialog asks once for the
        // program to end. With a set already open, closing it leaves this signal out.
        QCOMPARE(ended.count(), 1);
    }
};

QTEST_MAIN(TestStartDialog)
#include "TestStartDialog.moc"
