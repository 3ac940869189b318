#include "fields/PageCatalogue.h"
#include "fields/ProgramState.h"
#include "formengine/TKVBForm.h"
#include "formengine/TKVBLabel.h"
#include "pages/PageDescriptions.h"
#include "shell/HelpMarkers.h"
#include "shell/HelpWindow.h"
#include "store/IniDocument.h"
#include "store/RegularFile.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

// The online-help markers and the help topics as the program ships them.
class TestShippedHelp : public QObject {
    Q_OBJECT

    const std::string file = SHIPPED_HELP_MARKERS;

    static QString pageName(std::string_view name) {
        return QString::fromLatin1(name.data(), qsizetype(name.size()));
    }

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
        static const QRegularExpression heading(QStringLiteral("^[A-Z](\\.?\\d+)*\\.\\s"));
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
            QCOMPARE(entries.size(), qsizetype(count));
            const auto pages = FormPages(first.toStdString());
            for (qsizetype i = 0; i < entries.size(); ++i) {
                const HelpEntry& entry = entries[i];
                const QString where = first + " L" + QString::number(i + 1);
                QVERIFY2(!entry.title.trimmed().isEmpty(), qPrintable(where));
                QVERIFY2(entry.page >= 1 && entry.page <= int(pages.size()), qPrintable(where));
                const PageInfo& page = *pages[entry.page - 1];
                QVERIFY2(entry.left >= 0 && entry.left + 20 <= page.sheetWidth, qPrintable(where));
                QVERIFY2(entry.top >= 0 && entry.top + 20 <= page.sheetHeight, qPrintable(where));
                const QString topic = HelpWindow::topicOfAddress(entry.address);
                QVERIFY2(!topic.isEmpty(), qPrintable(where + " " + entry.address));
                QVERIFY2(!HelpWindow::topicText(topic).isEmpty(), qPrintable(where + " " + topic));
            }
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
            for (qsizetype i = 0; i < shown.entries.size(); ++i)
                for (qsizetype j = i + 1; j < shown.entries.size(); ++j) {
                    const HelpEntry& a = shown.entries[i];
                    const HelpEntry& b = shown.entries[j];
                    QVERIFY2(std::abs(a.left - b.left) >= 20 || std::abs(a.top - b.top) >= 20,
                             qPrintable(page + ": " + a.title + " / " + b.title));
                }
        }
    }

    // The contents list every topic once, and every topic it names exists.
    void theContentsHoldEveryTopic() {
        const QStringList listed = HelpWindow::contentsTopics();
        QCOMPARE(QSet<QString>(listed.begin(), listed.end()).size(), listed.size());
        QStringList topics;
        HelpWindow::topicText("Instrukcja"); // the resources registered
        for (QDirIterator it(":/help", {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();)
            topics.append(it.next().mid(7).chopped(5));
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
