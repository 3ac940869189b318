#include "FreshProgramFolder.h"
#include "ScriptedDialogPresenter.h"
#include "TempFolder.h"
#include "session/ProgramState.h"
#include "shell/SetArgument.h"
#include "shell/TFormHis.h"
#include "shell/TFormOkno_glowne.h"
#include "store/DataFolders.h"
#include "store/SetFiles.h"

#include <QListWidget>
#include <QTest>

#include <filesystem>

#include <sys/stat.h>

// Where an installed copy keeps its sets, and a set file given to velmain on its command line.
class TestInstalledCopy : public QObject {
    Q_OBJECT

    std::unique_ptr<TempFolder> program;
    std::unique_ptr<TempFolder> home;

    static constexpr const char* kPit37Set = "[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\nP9=NOWAK\r\n";

    void useUserFolders() {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home->file("data")));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home->file("config")));
    }

private slots:
    void init() {
        program = FreshProgramFolder();
        home = std::make_unique<TempFolder>();
        useUserFolders();
    }
    void cleanup() {
        DataFolder.clear();
        SettingsFolder.clear();
    }

    void installedCopyKeepsSetsInTheUsersDataFolder() {
        WriteBytes(program->file(kInstalledMarker), "");
        ChooseDataFolders();
        QCOMPARE(SaveFolder(), home->file("data/velunor2006/SAVE/"));
        QCOMPARE(WritableSettingsFolder(), home->file("config/velunor2006/"));
        struct stat info {};
        QCOMPARE(stat(SaveFolder().c_str(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0700u);

        WriteBytes(SaveFolder() + "1.ip6", kPit37Set);
        TFormHis dialog;
        dialog.show();
        QCOMPARE(dialog.listedNumbers(), QList<int>{1});
        QCOMPARE(dialog.savedSets()->item(0)->text(), QStringLiteral("nr 1: NOWAK  (PIT-37)"));
    }

    void portableCopyKeepsSetsBesideThePrograms() {
        ChooseDataFolders();
        QCOMPARE(SaveFolder(), program->file("SAVE/"));
        QCOMPARE(WritableSettingsFolder(), program->path());
        QVERIFY(!std::filesystem::exists(home->file("data")));
    }

    void setArgument_data() {
        QTest::addColumn<QString>("where");    // "save", "elsewhere", "folder", "missing"
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("answer");       // to the question of copying; 0: none asked
        QTest::addColumn<QString>("opened");   // the set then open; empty: none
        QTest::addColumn<QString>("notice");   // the start of the notice shown; empty: none

        const QByteArray set(kPit37Set);
        QTest::newRow("a set in SAVE opens where it lies") << "save" << set << 0 << "1.ip6" << "";
        QTest::newRow("a set from elsewhere is copied after TAK")
            << "elsewhere" << set << 1 << "2.ip6" << "";
        QTest::newRow("NIE copies nothing") << "elsewhere" << set << 2 << "" << "";
        QTest::newRow("a file that is not a set")
            << "elsewhere" << QByteArray("%PDF-1.4\n") << 0 << "" << "Plik „";
        QTest::newRow("a set of unknown kind")
            << "elsewhere" << QByteArray("[MAIN]\r\nPIT=PIT99\r\n") << 0 << "" << "Plik „";
        QTest::newRow("a folder") << "folder" << QByteArray() << 0 << "" << "Plik „";
        QTest::newRow("a missing file") << "missing" << QByteArray() << 0 << ""
                                        << "Nie znaleziono pliku";
    }

    void setArgument() {
        QFETCH(QString, where);
        QFETCH(QByteArray, bytes);
        QFETCH(int, answer);
        QFETCH(QString, opened);
        QFETCH(QString, notice);
        WriteBytes(SaveFolder() + "1.ip6", "[MAIN]\r\nPIT=PIT28\r\n");
        std::string path = home->file("pit37.ip6");
        if (where == "save") {
            path = SaveFolder() + "1.ip6";
            WriteBytes(path, bytes.toStdString());
        } else if (where == "elsewhere") {
            WriteBytes(path, bytes.toStdString());
        } else if (where == "folder") {
            std::filesystem::create_directory(path);
        }
        auto& boxes = ScriptedDialogPresenter::install();
        if (answer)
            boxes.answers = {answer};

        QCOMPARE(OpenSetArgument(QString::fromStdString(path)), !opened.isEmpty());

        QCOMPARE(QString::fromStdString(CurrentSetFile), opened);
        QCOMPARE(boxes.calls.size(), (answer || !notice.isEmpty()) ? 1 : 0);
        if (answer) {
            QCOMPARE(boxes.calls[0].operation, ScriptedDialogPresenter::Call::Choose);
            QCOMPARE(boxes.calls[0].text,
                     QStringLiteral("Skopiować zestaw „%1” do zestawów programu?")
                         .arg(QString::fromStdString(path)));
        }
        if (!notice.isEmpty())
            QVERIFY2(boxes.calls[0].text.startsWith(notice), qPrintable(boxes.calls[0].text));
        if (opened == "2.ip6") {
            QCOMPARE(ReadBytes(SaveFolder() + "2.ip6"), bytes.toStdString());
            QCOMPARE(ReadBytes(path), bytes.toStdString());
            QCOMPARE(DeclarationKind, Declaration::PIT37);
        }
        QCOMPARE(std::filesystem::exists(SaveFolder() + "2.ip6"), opened == "2.ip6");
    }

    // velmain given a set goes straight to it: the start dialog does not appear.
    void mainWindowOpensTheSetItWasGiven() {
        WriteBytes(SaveFolder() + "1.ip6", kPit37Set);
        ScriptedDialogPresenter::install();
        TFormOkno_glowne window;
        window.setStartFile(QString::fromStdString(SaveFolder() + "1.ip6"));
        window.show();
        QTRY_COMPARE(CurrentSetFile, std::string("1.ip6"));
        QVERIFY(!window.startDialog()->isVisible());
        QVERIFY(window.action(QStringLiteral("ActionPIT37"))->isEnabled());
    }
};

QTEST_MAIN(TestInstalledCopy)
#include "TestInstalledCopy.moc"
