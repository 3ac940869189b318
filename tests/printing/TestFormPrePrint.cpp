/*
 * Drives the dialog that picks the forms to print against set files written into a temporary
 * program folder. openSet writes a set and makes it the current one through the program's globals,
 * so a dialog has to be constructed after it to see that set. The test reads the boxes back
 * through box(), clicks one and compares tickedBoxes(), first for joint taxation and then for a
 * person taxed alone.
 */
#include "TempFolder.h"
#include "printing/TFormPrePrint.h"
#include "session/ProgramState.h"
#include "store/SetFiles.h"

#include <QCheckBox>
#include <QTest>

class TestFormPrePrint : public QObject {
    Q_OBJECT

    std::unique_ptr<TempFolder> program;

    void openSet(Declaration kind, const std::string& bytes) {
        program = std::make_unique<TempFolder>();
        // DataSetPath() is built from these globals, so they are set before the bytes are written.
        // The UseDataSetFile call drops a path named earlier, which would otherwise win over
        // CurrentSetFile.
        ProgramFolder = program->path();
        CurrentSetFile = "1.ip6";
        UseDataSetFile("");
        CreateSaveFolder(SaveFolder());
        WriteBytes(DataSetPath(), bytes);
        SetDeclarationKind(kind);
    }

private slots:
    void boxesFollowTheSetAndTheWayOfTaxation() {
        openSet(Declaration::PIT36, "[MAIN]\r\nPIT=PIT36\r\n[PIT36a]\r\nP6B=[X]\r\n"
                                    "[PITMa_M]\r\nP1=1\r\n[PITXa]\r\nP1=1\r\n");
        TFormPrePrint choice;
        choice.show();
        QCOMPARE(choice.windowTitle(), QStringLiteral("Wybierz formularze"));
        for (QCheckBox* box : choice.findChildren<QCheckBox*>()) // no caption is cut
            QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->text()));
        QVERIFY(!choice.box("PIT-28")->isEnabled());
        QVERIFY(choice.box("PIT-36")->isChecked());
        QVERIFY(choice.box("PIT/M małżonek")->isEnabled());
        QVERIFY(choice.box("PIT/M małżonek")->isChecked());
        QVERIFY(choice.box("PIT/M podatnik")->isEnabled());
        QVERIFY(!choice.box("PIT/M podatnik")->isChecked());
        QVERIFY(choice.box("PIT/X podatnik")->isChecked());
        // The point near the corner aims at the tick box itself; without it QTest clicks the
        // middle of the widget.
        QTest::mouseClick(choice.box("PIT/B"), Qt::LeftButton, {}, QPoint(5, 5));
        // The order is the dialog's own and not that of ticking: PIT/B was clicked last and stands
        // second.
        QCOMPARE(choice.tickedBoxes(),
                 (std::vector<std::string>{"PIT-36", "PIT/B", "PIT/X podatnik", "PIT/M małżonek"}));
        choice.close();

        // The spouse's PIT/M is still stored in this set, but P6A replaces P6B, so its box must be
        // neither enabled nor ticked.
        openSet(Declaration::PIT36, "[MAIN]\r\nPIT=PIT36\r\n[PIT36a]\r\nP6A=[X]\r\n"
                                    "[PITMa_M]\r\nP1=1\r\n");
        TFormPrePrint individual;
        individual.show();
        QVERIFY(!individual.box("PIT/M małżonek")->isEnabled());
        QVERIFY(!individual.box("PIT/M małżonek")->isChecked());
    }
};

QTEST_MAIN(TestFormPrePrint)
#include "TestFormPrePrint.moc"
