#include "FreshProgramFolder.h"
#include "TempFolder.h"
#include "WindowDriving.h"
#include "catalogue/PageCatalogue.h"
#include "pages/PageWindow.h"
#include "session/ProgramState.h"
#include "shell/HelpMarkers.h"
#include "shell/HelpWindow.h"
#include "shell/TFormMainToolbar.h"
#include "shell/TFormOkno_glowne.h"
#include "shell/WebPages.h"
#include "store/SetFiles.h"
#include "store/Windows1250.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

Q_DECLARE_METATYPE(HelpEntry)

namespace {

// "in.r76" as the program ships it: Windows-1250, CR LF.
void WriteHelpFile(const QString& text) {
    QString lines = text;
    lines.replace("\n", "\r\n");
    WriteBytes(HelpMarkersFile(), *Windows1250::fromUtf8(lines.toStdString()));
}

std::unique_ptr<PageWindow> OpenPageWindow(const char* page, const char* section) {
    auto description = LoadPageDescription(*FindPage(page));
    auto window = std::make_unique<PageWindow>(*FindPage(page), std::move(*description));
    window->setObjectName(QString::fromLatin1(section));
    window->resize(600, 400);
    window->show();
    return window;
}

const QString kPit37Markers = QStringLiteral("[PIT37a]\n"
                                             "ILE=3\n"
                                             "L1=Część A|1#724#368#pomoc:PIT-37/czesc-A##\n"
                                             "L2=Część C|2#724#5#pomoc:PIT-37/czesc-C##\n"
                                             "L3=Poz. 87 - składki|2#609#618#pomoc:wspolne/"
                                             "skladki-spoleczne##\n");

// Catches the addresses the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() {
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~UrlCatcher() override {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QStringList opened;

public slots:
    void open(const QUrl& url) { opened.append(url.toString()); }

private:
    static constexpr const char* kSchemes[] = {"http", "https", "ftp", "file", "smb", "javascript"};
};

} // namespace

class TestHelpMarkers : public QObject {
    Q_OBJECT

    std::unique_ptr<TempFolder> program;
    std::unique_ptr<TFormOkno_glowne> window;

private slots:
    void init() { program = FreshProgramFolder(); }

    // velunor.ini comes with updates and can be edited by anyone: velmain opens only web pages
    // from it, anything else falls back to the default address.
    void onlyWebAddressesOfVelunorIniAreOpened() {
        UrlCatcher urls;
        WriteBytes(ProgramFolder + "velunor.ini",
                   "[WWW]\r\nMakerSite=file:///etc/passwd\r\nNewspaperSite=javascript:alert(1)\r\n"
                   "OfferPage=/usr/bin/xterm\r\nQuestionsPage=smb://serwer/udzial\r\n");
        WebPages::open(WebPages::makerSite());
        WebPages::open(WebPages::newspaperSite());
        WebPages::open(WebPages::makerPage("/klik/404"));
        WebPages::open(WebPages::makerPage("/klik/405"));
        for (const char* address :
             {"file:///etc/passwd", "javascript:alert(1)", "smb://serwer/udzial", "/usr/bin/xterm"})
            WebPages::open(QString::fromLatin1(address));
        QCOMPARE(urls.opened,
                 (QStringList{"http://www.velunor.pl", "http://www.kwelmar.pl",
                              "http://www.velunor.pl/klik/404", "http://www.velunor.pl/klik/405"}));
    }
    void cleanup() {
        window.reset();
        if (QWidget* help = QApplication::activeModalWidget())
            help->close();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "HelpWindow")
                top->close();
    }

    void entriesParseAsTheirFieldsSay_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<HelpEntry>("entry");
        QTest::newRow("full") << "Część C|2#724#6#pomoc:PIT-37/czesc-C##"
                              << HelpEntry{"Część C", 2, 724, 6, "pomoc:PIT-37/czesc-C"};
        QTest::newRow("blanks") << " Tytuł | 1 # 10 # 20 # pomoc:Instrukcja ##"
                                << HelpEntry{" Tytuł ", 1, 10, 20, "pomoc:Instrukcja"};
        QTest::newRow("not whole numbers count as 0")
            << "T|1#x10#2,5#pomoc:A##" << HelpEntry{"T", 1, 0, 0, "pomoc:A"};
        QTest::newRow("after the end mark") << "T|3#5#6#http://www.velunor.pl##9#9#x"
                                            << HelpEntry{"T", 3, 5, 6, "http://www.velunor.pl"};
        QTest::newRow("no end mark") << "T|1#5#6#pomoc:B" << HelpEntry{"T", 1, 5, 6, "pomoc:B"};
        QTest::newRow("no bar") << "Tylko tytuł" << HelpEntry{"Tylko tytuł", 0, 0, 0, ""};
        QTest::newRow("missing key") << "" << HelpEntry{"", 0, 0, 0, ""};
    }
    void entriesParseAsTheirFieldsSay() {
        QFETCH(QString, line);
        QFETCH(HelpEntry, entry);
        const HelpEntry parsed = ParseHelpEntry(line);
        QCOMPARE(parsed.title, entry.title);
        QCOMPARE(parsed.page, entry.page);
        QCOMPARE(parsed.left, entry.left);
        QCOMPARE(parsed.top, entry.top);
        QCOMPARE(parsed.address, entry.address);
    }

    // The markers of the page shown, at their page places less the scroll position, with the
    // title as tool tip; an entry of another page of the form is not shown.
    void markersStandOnTheirPageOnly() {
        WriteHelpFile(kPit37Markers);
        auto first = OpenPageWindow("PIT37a", "PIT37a");
        PlaceHelpMarkers(first.get());
        QCOMPARE(first->markers(MarkerTag::Help).size(), 1);

        auto second = OpenPageWindow("PIT37b", "PIT37a");
        second->verticalScrollBar()->setValue(300);
        PlaceHelpMarkers(second.get());
        const QList<QToolButton*> markers = second->markers(MarkerTag::Help);
        QCOMPARE(markers.size(), 2);
        QToolButton* contributions = markers.value(1);
        QCOMPARE(contributions->text(), QStringLiteral("?"));
        QCOMPARE(contributions->size(), QSize(20, 20));
        QCOMPARE(contributions->toolTip(), QStringLiteral("Poz. 87 - składki"));
        QCOMPARE(contributions->font().family(), QStringLiteral("Arial"));
        QVERIFY(contributions->font().bold());
        QVERIFY(contributions->styleSheet().contains(QColor(0, 193, 0).name()));
        QCOMPARE(contributions->mapTo(second->viewport(), QPoint(0, 0)),
                 QPoint(609 - second->horizontalScrollBar()->value(), 618 - 300));

        PlaceHelpMarkers(second.get()); // placed anew, not added twice
        QCOMPARE(second->markers(MarkerTag::Help).size(), 2);
    }

    void noMarkersWithoutEntriesOfTheForm_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("count");
        const QString pitO = "[PITOa]\nILE=1\nL1=Część B|1#724#400#pomoc:PIT-O/czesc-B##\n";
        QTest::newRow("no file") << QString() << "PITOa" << 0;
        QTest::newRow("no section of the form") << kPit37Markers << "PITOa" << 0;
        QTest::newRow("ILE=0") << "[PITOa]\nILE=0\nL1=B|1#724#400#pomoc:PIT-O##\n"
                               << "PITOa" << 0;
        QTest::newRow("ILE not a number") << "[PITOa]\nILE=x\nL1=B|1#7#4#pomoc:PIT-O##\n"
                                          << "PITOa" << 0;
        QTest::newRow("further PIT/O") << pitO << "PITOa_1" << 1;
        QTest::newRow("twelfth PIT/O") << pitO << "PITOa_12" << 1;
        QTest::newRow("not an instance") << pitO << "PITOa_x" << 0;
        QTest::newRow("first PIT/O") << pitO << "PITOa" << 1;
        QTest::newRow("L(n+1) read as well")
            << "[PITOa]\nILE=1\nL1=B|1#7#4#pomoc:A##\nL2=C|1#70#40#pomoc:B##\n"
            << "PITOa" << 2;
        QTest::newRow("beyond L(n+1) not read")
            << "[PITOa]\nILE=1\nL1=B|1#7#4#pomoc:A##\nL3=C|1#70#40#pomoc:B##\n"
            << "PITOa" << 1;
        // An ILE far above the keys present costs no time and no memory: only the keys there
        // are read.
        QTest::newRow("huge ILE")
            << "[PITOa]\nILE=20000000\nL1=B|1#7#4#pomoc:A##\nL2=C|1#70#40#pomoc:B##\n"
            << "PITOa" << 2;
        QTest::newRow("huge ILE, keys far apart")
            << "[PITOa]\nILE=20000000\nL1=B|1#7#4#pomoc:A##\nL19999999=C|1#70#40#pomoc:B##\n"
               "L20000001=D|1#90#40#pomoc:B##\nL020=E|1#90#90#pomoc:B##\n"
            << "PITOa" << 3;
    }
    void noMarkersWithoutEntriesOfTheForm() {
        QFETCH(QString, file);
        QFETCH(QString, section);
        QFETCH(int, count);
        if (!file.isNull())
            WriteHelpFile(file);
        auto page = OpenPageWindow("PITOa", section.toLatin1().constData());
        PlaceHelpMarkers(page.get());
        QCOMPARE(page->markers(MarkerTag::Help).size(), count);
    }

    // The entries are read once per version of the file: a new version is read again.
    void aNewVersionOfTheFileIsReadAgain() {
        WriteHelpFile("[PITOa]\nILE=1\nL1=B|1#7#4#pomoc:A##\n");
        auto page = OpenPageWindow("PITOa", "PITOa");
        PlaceHelpMarkers(page.get());
        QCOMPARE(page->markers(MarkerTag::Help).size(), 1);
        WriteHelpFile("[PITOa]\nILE=2\nL1=B|1#7#4#pomoc:A##\nL2=C|1#70#40#pomoc:B##\n");
        PlaceHelpMarkers(page.get());
        QCOMPARE(page->markers(MarkerTag::Help).size(), 2);
        QFile::remove(QString::fromStdString(HelpMarkersFile()));
        QDir().mkdir(QString::fromStdString(HelpMarkersFile())); // unreadable: no markers
        PlaceHelpMarkers(page.get());
        QCOMPARE(page->markers(MarkerTag::Help).size(), 0);
    }

    void spouseFormsTakeTheTaxpayersMarkers() {
        WriteHelpFile("[PITMa]\nILE=1\nL1=Część B|1#724#300#pomoc:PIT-M/czesc-B##\n"
                      "[PITMa_M]\nILE=0\n");
        auto spouse = OpenPageWindow("PITMa", "PITMa_M");
        PlaceHelpMarkers(spouse.get());
        QCOMPARE(spouse->markers(MarkerTag::Help).size(), 1);
    }

    void aClickOnAMarkerOpensItsTopic() {
        WriteHelpFile(kPit37Markers);
        auto page = OpenPageWindow("PIT37b", "PIT37a");
        PlaceHelpMarkers(page.get());
        QToolButton* marker = page->markers(MarkerTag::Help).value(0);
        page->ensureWidgetVisible(marker);
        QTest::mouseClick(marker, Qt::LeftButton);
        HelpWindow* help = HelpWindow::instance();
        QTRY_VERIFY(help->isVisible());
        QCOMPARE(help->currentTopic(), QStringLiteral("PIT-37/czesc-C"));
        QVERIFY(help->browser()->toPlainText().contains("dochody"));
        QCOMPARE(help->contents()->currentItem()->text(0),
                 QStringLiteral("Część C: dochody ze źródeł przychodów"));
    }

    // Web pages go to the browser; other addresses are not opened.
    void onlyWebAddressesLeaveTheProgram() {
        UrlCatcher urls;
        for (const char* address : {"http://www.velunor.pl/klik/405", " https://a.example/b ",
                                    "ftp://a.example/x", "file:///etc/passwd", "/usr/bin/xterm"})
            HelpWindow::openAddress(QString::fromLatin1(address));
        QCOMPARE(urls.opened,
                 (QStringList{"http://www.velunor.pl/klik/405", "https://a.example/b"}));
    }

    // Off removes the markers from every page window; on places them on the active one only;
    // a page window gets its markers again when it is refreshed while active.
    void clickToolbarButton(const char* action) {
        QWidget* button = window->toolbarWindow()->buttonFor(window->action(action));
        QVERIFY2(button && button->isVisible(), action);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void theMenuItemSwitchesTheMarkers() {
        WriteHelpFile(kPit37Markers +
                      "[PITOa]\nILE=1\nL1=Część B|1#700#400#pomoc:PIT-O/czesc-B##\n");
        window = std::make_unique<TFormOkno_glowne>();
        OnNextModal([](QWidget* dialog) {
            QTest::mouseClick(dialog->findChild<QWidget*>("rbPit37"), Qt::LeftButton, {},
                              QPoint(4, 4));
            QTest::mouseClick(dialog->findChild<QWidget*>("rb6a"), Qt::LeftButton, {},
                              QPoint(4, 4));
            QTest::mouseClick(dialog->findChild<QWidget*>("btnOK"), Qt::LeftButton, {},
                              QPoint(4, 4));
        });
        window->show();
        QTRY_VERIFY(!CurrentSetFile.empty());
        QTRY_VERIFY(!window->constructing());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QAction* item = window->action("ActionPomocOnLine");
        QVERIFY(item->isChecked());

        clickToolbarButton("ActionPIT37");
        QTRY_VERIFY(window->activePageWindow() &&
                    window->activePageWindow() == window->pageWindowNamed("PIT37a"));
        clickToolbarButton("ActionPITO");
        QTRY_COMPARE(window->activePageWindow(), window->pageWindowNamed("PITOa"));
        PageWindow* pit37 = window->pageWindowNamed("PIT37a");
        PageWindow* pitO = window->pageWindowNamed("PITOa");
        QCOMPARE(pit37->markers(MarkerTag::Help).size(), 1);
        QCOMPARE(pitO->markers(MarkerTag::Help).size(), 1);

        item->trigger();
        QVERIFY(!item->isChecked());
        QCOMPARE(pit37->markers(MarkerTag::Help).size(), 0);
        QCOMPARE(pitO->markers(MarkerTag::Help).size(), 0);
        QTest::keyClick(window.get(), Qt::Key_F5); // switched off, a refresh places none
        QCOMPARE(pitO->markers(MarkerTag::Help).size(), 0);

        item->trigger();
        QCOMPARE(pitO->markers(MarkerTag::Help).size(), 1);
        QCOMPARE(pit37->markers(MarkerTag::Help).size(), 0);

        window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(pit37->parentWidget()));
        QTRY_COMPARE(pit37->markers(MarkerTag::Help).size(), 1);
    }
};

QTEST_MAIN(TestHelpMarkers)
#include "TestHelpMarkers.moc"
