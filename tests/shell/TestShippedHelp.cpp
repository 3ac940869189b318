/*
 * Checks the shipped help marker file and the help topics against the real page descriptions and
 * the real help window. Entries are loaded per form with LoadHelpEntries, split by page number,
 * and then compared with the sheet size, the part headings and the markers placed on a page
 * window. The later tests turn to the topics themselves: the search, the links between topics and
 * the contents list. They share the one window that HelpWindow::instance gives, so text or a topic
 * left by one test is still there in the next.
 */
#include "catalogue/PageCatalogue.h"
#include "formengine/TKVBForm.h"
#include "formengine/TKVBLabel.h"
#include "pages/PageDescriptions.h"
#include "pages/PageWindow.h"
#include "session/ProgramState.h"
#include "shell/HelpMarkers.h"
#include "shell/HelpWindow.h"
#include "store/IniDocument.h"
#include "store/RegularFile.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QTest>

#include <algorithm>

// The online-help markers and the help topics as the program ships them.
class TestShippedHelp : public QObject {
    Q_OBJECT

    const std::string file = SHIPPED_HELP_MARKERS;

    // Takes the length from the view, because a string_view need not end in a zero byte. Callers
    // also pass parts of names, such as a class name without its first letter.
    static QString pageName(std::string_view name) {
        return QString::fromLatin1(name.data(), qsizetype(name.size()));
    }

    // One page with the help entries that belong to it. The page is pointed to and not owned.
    struct PageEntries {
        const PageInfo* page;
        QList<HelpEntry> entries;
    };

    // The entries of every page of the 16 forms.
    QList<PageEntries> everyPage() {
        QList<PageEntries> pages;
        for (int form = 0; form < 16; ++form) {
            const QString first = pageName(MainPageTable[form]);
            const QList<HelpEntry> entries = LoadHelpEntries(file, first);
            for (const PageInfo* page : FormPages(first.toStdString())) {
                PageEntries shown{page, {}};
                // Entries number the pages of a form from 1 while pages carry letters, so letter
                // 'a' matches page 1 and letter 'c' page 3.
                for (const HelpEntry& entry : entries)
                    if (entry.page == page->letter - 'a' + 1)
                        shown.entries.append(entry);
                pages.append(shown);
            }
        }
        return pages;
    }

    // Labels whose caption begins with a part letter and a dot: "C. DOCHODY ...", "C.1. ...",
    // "D1. ...".
    static std::vector<SheetRect> partHeadings(const PageInfo& page) {
        // The dot before the blank is required. "C.1. " matches as C, .1, dot and blank, "D1. " as
        // D, 1, dot and blank, while a caption such as "PIT-37" fails at its second letter.
        static const QRegularExpression heading(QStringLiteral("^[A-Z](\\.?\\d+)*\\.\\s"));
        // The labels belong to this local description, so the function hands back their rectangles
        // and no pointers to them.
        const auto description = ReadPageDescription(PageDescriptionText(page.className));
        std::vector<SheetRect> found;
        for (const TKVBLabel* label : description.page->ComponentsOf<TKVBLabel>())
            if (heading.match(QString::fromStdString(label->Caption)).hasMatch())
                found.push_back(label->SheetBounds());
        return found;
    }

private slots:
    // Every entry parses, lies on its page and opens a topic of the program's help.
    void everyEntryOpensAnExistingTopic() {
        for (int form = 0; form < 16; ++form) {
            const QString first = pageName(MainPageTable[form]);
            const QList<HelpEntry> entries = LoadHelpEntries(file, first);
            QVERIFY2(!entries.isEmpty(), qPrintable(first));
            // L1 to Ln are all there, the key after the last, L(n+1), is not
            const int count = std::stoi(IniDocument(ReadRegularFile(file).bytes)
                                            .value(first.toStdString(), "ILE")
                                            .value_or("0"));
            // A form without an ILE key counts as 0 and fails here, since the entries were just
            // found not to be empty.
            QCOMPARE(entries.size(), qsizetype(count));
            const auto pages = FormPages(first.toStdString());
            for (qsizetype i = 0; i < entries.size(); ++i) {
                const HelpEntry& entry = entries[i];
                const QString where = first + " L" + QString::number(i + 1);
                QVERIFY2(!entry.title.trimmed().isEmpty(), qPrintable(where));
                // This has to come before the lookup below: a failed check leaves the test, so
                // pages is never indexed with a page number outside 1 to its size.
                QVERIFY2(entry.page >= 1 && entry.page <= int(pages.size()), qPrintable(where));
                const PageInfo& page = *pages[entry.page - 1];
                // A marker takes 20 by 20 units from its left and top, and the whole square must
                // fit. On a sheet 800 wide the last allowed left is 780.
                QVERIFY2(entry.left >= 0 && entry.left + 20 <= page.sheetWidth, qPrintable(where));
                QVERIFY2(entry.top >= 0 && entry.top + 20 <= page.sheetHeight, qPrintable(where));
                // Two separate failures are told apart: an address that names no topic at all, and
                // one that names a topic without any text.
                const QString topic = HelpWindow::topicOfAddress(entry.address);
                QVERIFY2(!topic.isEmpty(), qPrintable(where + " " + entry.address));
                QVERIFY2(!HelpWindow::topicText(topic).isEmpty(), qPrintable(where + " " + topic));
            }
        }
    }

    // Every instance of a form has the markers of its first instance, and a click on each marker
    // opens the topic its entry names: PIT/O nr 2 as PIT/O nr 1, the spouse's PIT/M as the
    // taxpayer's.
    void everyMarkerOfEveryInstanceOpensItsTopic() {
        // ProgramFolder is global and outlives this test, so its old value is kept and put back at
        // the end. The new value keeps the slash: "a/b/in.r76" gives "a/b/".
        const std::string folder = ProgramFolder;
        ProgramFolder = file.substr(0, file.rfind('/') + 1); // in.r76 as shipped
        for (int form = 0; form < kMainPageCount; ++form) {
            const QString first = pageName(MainPageTable[form]);
            QStringList names{first};
            // These three forms are also tried under the instance names with _1 and _2. The
            // entries they are compared with remain those of the plain name.
            if (first == "PITOa" || first == "PITBa" || first == "PITZGa")
                names << first + "_1" << first + "_2";
            // The marker file is looked up by the name without its instance suffix, so a name
            // ending in _1 uses the section of the part before the underscore.
            const QString section = first.section('_', 0, 0);
            for (const PageInfo* page : FormPages(section.toStdString())) {
                // The addresses are collected in the order of the file, because clickEveryMarker
                // compares them with the markers position by position.
                QStringList addresses;
                for (const HelpEntry& entry : LoadHelpEntries(file, section))
                    if (entry.page == page->letter - 'a' + 1)
                        addresses.append(entry.address);
                for (const QString& name : names)
                    clickEveryMarker(*page, name, addresses);
            }
        }
        ProgramFolder = folder;
    }

    // Opens one page under the given instance name and clicks through its help markers. It takes
    // arguments, so Qt Test does not run it as a test of its own although it stands among the
    // private slots.
    void clickEveryMarker(const PageInfo& page, const QString& name, const QStringList& addresses) {
        const QString where = name + " " + pageName(page.className.substr(1));
        auto description = LoadPageDescription(page);
        PageWindow window(page, std::move(*description));
        window.setObjectName(name);
        window.resize(900, 700);
        window.show();
        PlaceHelpMarkers(&window);
        const QList<QToolButton*> markers = window.markers(MarkerTag::Help);
        // The counts must agree before the loop, which uses the marker's index to read addresses.
        QVERIFY2(markers.size() == addresses.size(), qPrintable(where));
        for (qsizetype i = 0; i < markers.size(); ++i) {
            const QString address = markers[i]->property(kHelpAddress).toString();
            QVERIFY2(address == addresses[i], qPrintable(where + " " + address));
            // The window may be smaller than the sheet, so the marker is scrolled into view first.
            // A click on a part that is scrolled away would not stand for what a user can do.
            window.ensureWidgetVisible(markers[i]);
            QTest::mouseClick(markers[i], Qt::LeftButton);
            HelpWindow* help = HelpWindow::instance();
            QVERIFY2(help->isVisible(), qPrintable(where));
            QVERIFY2(help->currentTopic() == HelpWindow::topicOfAddress(address),
                     qPrintable(where + " " + address + " shows " + help->currentTopic()));
        }
    }

    // A heading's marker stands on the heading's row, right of it and left of the next
    // heading on that row; no two markers of a page cover each other.
    void everyPartHeadingHasAMarker() {
        for (const PageEntries& shown : everyPage()) {
            const QString page = pageName(shown.page->className.substr(1));
            std::vector<SheetRect> headings = partHeadings(*shown.page);
            std::ranges::sort(headings, {}, [](const SheetRect& r) { return r.left; });
            for (const SheetRect& heading : headings) {
                // The search range for a marker ends at the nearest heading to the right on the
                // same row, or at the sheet's edge. Tops up to 8 apart count as one row. With
                // headings at left 40 and 400 on a sheet 800 wide, the first needs a marker from
                // 40 to 399 and the second from 400 to 799.
                int end = shown.page->sheetWidth;
                for (const SheetRect& other : headings)
                    if (other.left > heading.left && std::abs(other.top - heading.top) <= 8)
                        end = std::min(end, other.left);
                const bool marked = std::ranges::any_of(shown.entries, [&](const HelpEntry& entry) {
                    return std::abs(entry.top - heading.top) <= 8 && entry.left >= heading.left &&
                           entry.left < end;
                });
                QVERIFY2(marked, qPrintable(QStringLiteral("%1: heading at %2,%3")
                                                .arg(page)
                                                .arg(heading.left)
                                                .arg(heading.top)));
            }
            // Starting j after i compares each pair once and never an entry with itself.
            for (qsizetype i = 0; i < shown.entries.size(); ++i)
                for (qsizetype j = i + 1; j < shown.entries.size(); ++j) {
                    const HelpEntry& a = shown.entries[i];
                    const HelpEntry& b = shown.entries[j];
                    // Two squares of 20 overlap only when both distances are below 20. Markers 5
                    // apart across and 25 apart down pass, markers 5 and 15 apart fail.
                    QVERIFY2(std::abs(a.left - b.left) >= 20 || std::abs(a.top - b.top) >= 20,
                             qPrintable(page + ": " + a.title + " / " + b.title));
                }
        }
    }

    // The search finds a topic by any common form of its words, and by the words people type
    // for the same thing.
    void theSearchFindsTheWordsInTheirForms_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QStringList>("topics");
        // These lists name topics that must be among the results. The search may find more, since
        // the test checks that each one is contained and not that the lists are equal.
        const QStringList reliefs{"wspolne/odliczenia-od-podatku", "wspolne/ulgi-mieszkaniowe"};
        const QStringList spouses{"wspolne/sposob-opodatkowania", "PIT-D"};
        const QStringList interest{"wspolne/ulgi-mieszkaniowe", "PIT-D"};
        const QStringList deadlines{"wspolne/terminy", "PIT-28", "PIT-40", "wspolne/1-procent"};
        const QStringList printing{"wspolne/drukowanie"};
        const QStringList onePercent{"wspolne/1-procent"};
        // The word serves as row name and, decoded from UTF-8, as the search text. Each row runs
        // the test once.
        for (const char* word : {"ulga", "ulgi", "ulgę", "ULGI"})
            QTest::newRow(word) << QString::fromUtf8(word) << reliefs;
        for (const char* word : {"małżonek", "małżonka", "małżonków"})
            QTest::newRow(word) << QString::fromUtf8(word) << spouses;
        for (const char* word : {"odsetki", "odsetek"})
            QTest::newRow(word) << QString::fromUtf8(word) << interest;
        for (const char* word : {"termin", "terminy", "terminie"})
            QTest::newRow(word) << QString::fromUtf8(word) << deadlines;
        for (const char* word : {"drukowanie", "drukuj", "wydruk", "PDF", "pdf"})
            QTest::newRow(word) << QString::fromUtf8(word) << printing;
        for (const char* word : {"1%", "1 %", "jeden procent", "OPP"})
            QTest::newRow(word) << QString::fromUtf8(word) << onePercent;
        QTest::newRow("zwrot") << "zwrot" << QStringList{"wspolne/kwota-do-zaplaty"};
        QTest::newRow("nadpłata") << "nadpłata" << QStringList{"wspolne/kwota-do-zaplaty"};
        QTest::newRow("kredyt") << "kredyt" << QStringList{"wspolne/ulgi-mieszkaniowe"};
        // The word is typed without its Polish letters and must still lead to the topic that
        // "małżonka" finds.
        QTest::newRow("no diacritics")
            << "malzonka" << QStringList{"wspolne/sposob-opodatkowania"};
        QTest::newRow("two words") << "składki zdrowotnej" << QStringList{"wspolne/skladka-zdrowotna"};
    }
    void theSearchFindsTheWordsInTheirForms() {
        QFETCH(QString, words);
        QFETCH(QStringList, topics);
        HelpWindow* help = HelpWindow::instance();
        help->show();
        // The window is shared by the rows, so the words of the row before are removed first.
        help->searchBox()->clear();
        // The key code comes from the upper-case letter, as Qt's letter keys are numbered, while
        // the event's text keeps the letter as written: "u" is sent as Key_U with the text "u".
        for (const QChar c : words) // typed as a person types them, Polish letters included
            QTest::sendKeyEvent(QTest::Click, help->searchBox(), Qt::Key(c.toUpper().unicode()),
                                QString(c), Qt::NoModifier);
        // Shows that the characters all arrived, so that a missing topic below is the search's
        // doing and not the typing's.
        QCOMPARE(help->searchBox()->text(), words);
        const QStringList found = help->foundTopics();
        for (const QString& topic : topics)
            QVERIFY2(found.contains(topic), qPrintable(topic + " not in " + found.join(", ")));
    }

    // Every link of every topic leads to a topic of the contents ("pomoc:PIT-O"), and a click on
    // a link in the help window shows that topic.
    void everyLinkLeadsToATopic() {
        static const QRegularExpression link(QStringLiteral("<a\\s+href=\"([^\"]*)\""));
        const QStringList topics = HelpWindow::contentsTopics();
        int links = 0;
        for (const QString& topic : topics) {
            // The counter goes up with each match, across the topics.
            for (auto it = link.globalMatch(HelpWindow::topicText(topic)); it.hasNext(); ++links) {
                const QString address = it.next().captured(1);
                QVERIFY2(topics.contains(HelpWindow::topicOfAddress(address)),
                         qPrintable(topic + ": " + address));
            }
        }
        // Without this the loop above would also pass if the pattern matched nothing at all.
        QVERIFY(links > 0);

        HelpWindow::showTopic("PIT-37");
        HelpWindow* help = HelpWindow::instance();
        QTextBrowser* browser = help->browser();
        QTextCursor cursor(browser->document());
        // Looks through the text fragments for the first one that links to PIT-O. The cursor
        // starts at 0, and testing for 0 keeps later matches from moving it. One past the
        // fragment's start lies inside the link's text and is above 0 even for a link at the very
        // beginning, so the check after the loop can tell that a link was found.
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                if (fragment.fragment().charFormat().anchorHref() == "pomoc:PIT-O" &&
                    cursor.position() == 0)
                    cursor.setPosition(fragment.fragment().position() + 1);
        QVERIFY(cursor.position() > 0);
        // cursorRect gives viewport coordinates, so the click has to go to the viewport and not to
        // the browser itself.
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {},
                          browser->cursorRect(cursor).center());
        QTRY_COMPARE(help->currentTopic(), QStringLiteral("PIT-O"));
    }

    // The contents list every topic once, and every topic it names exists.
    void theContentsHoldEveryTopic() {
        const QStringList listed = HelpWindow::contentsTopics();
        // A set drops duplicates, so the sizes agree only when no topic is listed twice.
        QCOMPARE(QSet<QString>(listed.begin(), listed.end()).size(), listed.size());
        QStringList topics;
        HelpWindow::topicText("Instrukcja"); // the resources registered
        // The path loses the 7 characters of ":/help/" and the 5 of ".html", so
        // ":/help/wspolne/terminy.html" becomes "wspolne/terminy", the form in which the contents
        // name a topic.
        for (QDirIterator it(":/help", {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();)
            topics.append(it.next().mid(7).chopped(5));
        // The contents have an order of their own and the directory walk another, so both lists
        // are sorted before they are compared. A topic missing on either side then fails.
        topics.sort();
        QStringList sorted = listed;
        sorted.sort();
        QCOMPARE(sorted, topics);
        for (const QString& topic : listed)
            QVERIFY2(!HelpWindow::topicTitle(topic).isEmpty(), qPrintable(topic));
    }
};

QTEST_MAIN(TestShippedHelp)
#include "TestShippedHelp.moc"
