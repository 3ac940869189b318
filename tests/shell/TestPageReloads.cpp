// A commit loads again only the page windows whose sections it changed: the declaration when an
// attachment's data flow into it, never an open form the commit left as it was.
#include "FreshProgramFolder.h"
#include "MainWindowStart.h"
#include "formengine/TKVBEdit.h"
#include "formengine/TKVBEditField.h"
#include "pages/PageWindow.h"
#include "pages/SheetView.h"
#include "shell/TFormMainToolbar.h"

#include <QTest>

class TestPageReloads : public QObject {
    Q_OBJECT

    std::unique_ptr<TempFolder> program;
    std::unique_ptr<TFormOkno_glowne> window;

    void openForm(const char* action, const char* section) {
        QTest::mouseClick(window->toolbarWindow()->buttonFor(window->action(action)),
                          Qt::LeftButton);
        QTRY_VERIFY(window->pageWindowNamed(section) != nullptr);
    }

    // Clicks the field (its window becomes the active one) and waits for its editor.
    void clickIntoField(PageWindow* page, const char* field) {
        const TKVBEditField* f = page->findField(field);
        QVERIFY2(f, field);
        const SheetRect r = f->SheetBounds();
        QTest::mouseClick(page->sheet(), Qt::LeftButton, {}, QPoint(r.left + 3, r.top + 3));
        QTRY_VERIFY(page->editor()->isVisible());
        QTRY_COMPARE(window->activePageWindow(), page);
    }

    // How many times each open form's page was loaded so far.
    std::map<QString, int> loads() const {
        std::map<QString, int> counted;
        for (const PageWindow* page : window->pageWindows())
            counted[page->objectName()] = page->loads();
        return counted;
    }

private slots:
    void init() {
        program = FreshProgramFolder();
        WriteBytes(program->file("wersja.ini"), "[WERSJA]\r\nData=15-01-2007\r\n");
    }
    void cleanup() { window.reset(); }

    void aCommitReloadsThePagesOfTheSectionsItChangedAndNoOther() {
        StartWithNewSet(window, "rbPit37", "rb6a");
        openForm("ActionPIT37", "PIT37a");
        openForm("ActionPITO", "PITOa");
        openForm("ActionPITD", "PITDa");
        PageWindow* pit37 = window->pageWindowNamed("PIT37a");
        PageWindow* pitO = window->pageWindowNamed("PITOa");
        PageWindow* pitD = window->pageWindowNamed("PITDa");

        // The surname on PIT/D goes into the declaration and PIT/O: both pages show it.
        clickIntoField(pitD, "p4");
        std::map<QString, int> before = loads();
        QTest::keyClicks(pitD->editor(), QStringLiteral("NOWAK"));
        QTest::keyClick(pitD->editor(), Qt::Key_Return);
        QCOMPARE(SetValue("PIT37a", "P9"), std::string("NOWAK"));
        QCOMPARE(pit37->findField("p9")->Caption, std::string("NOWAK"));
        QCOMPARE(pitO->findField("p5")->Caption, std::string("NOWAK"));
        std::map<QString, int> after = loads();
        for (const auto& [section, count] : after)
            QVERIFY2(count == before[section] + 1, qPrintable(section));

        // An amount on PIT/D changes PIT/D alone: the other pages are not loaded again.
        clickIntoField(pitD, "p28");
        before = loads();
        QTest::keyClicks(pitD->editor(), QStringLiteral("150"));
        QTest::keyClick(pitD->editor(), Qt::Key_Return);
        QCOMPARE(SetValue("PITDa", "P28"), std::string("150,00"));
        QCOMPARE(pitD->findField("p28")->Caption, std::string("150,00"));
        after = loads();
        QCOMPARE(after[QStringLiteral("PITDa")], before[QStringLiteral("PITDa")] + 1);
        QCOMPARE(after[QStringLiteral("PIT37a")], before[QStringLiteral("PIT37a")]);
        QCOMPARE(after[QStringLiteral("PITOa")], before[QStringLiteral("PITOa")]);
    }
};

QTEST_MAIN(TestPageReloads)
#include "TestPageReloads.moc"
