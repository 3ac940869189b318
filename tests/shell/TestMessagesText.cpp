/*
 * Checks how message markup turns into rich text, how a label passes on a clicked link, and how
 * the collective message window differs between checking and printing. The first test compares the
 * generated HTML and then its plain text, so a change in tags and a change in what the user reads
 * show up separately. The other two tests drive real widgets with simulated clicks and keys.
 */
#include "calc/MessageTable.h"
#include "shell/MarkupHtml.h"
#include "shell/TFormPrePrintKom.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

class TestMessagesText : public QObject {
    Q_OBJECT

private slots:
    void markupBecomesRichText() {
        // The message carries a %s for the corrected amount. With 1234,5 put in, the link target
        // becomes popraw#1234,5#PIT37b#P87.
        const QString markup =
            QString::fromStdString(MessageText(MessageGroup::Pit37, 2)).replace("%s", "1234,5");
        const QString html = MarkupToHtml(markup, true);
        QCOMPARE(html,
                 QStringLiteral("<span><font color=\"#ff0000\"><b>PIT-37, Poz.87. Składki na "
                                "ubezpieczenia społeczne</b><br></font><font color=\"#000080\">"
                                "Odliczenie podatnika nie może przekroczyć kwoty z poz.58. (<a "
                                "href=\"popraw#1234,5#PIT37b#P87\" style=\"color:#0000ff\">POPRAW"
                                "</a>, <a href=\"PIT37b#P87\" style=\"color:#0000ff\">POKAŻ "
                                "&gt;&gt;&gt;</a>)<br><br></font></span>"));
        QTextDocument document;
        document.setHtml(html);
        // Each br becomes one line break in the plain text: one after the heading and two at the
        // end, hence the closing \n\n.
        QCOMPARE(document.toPlainText(),
                 QStringLiteral("PIT-37, Poz.87. Składki na ubezpieczenia społeczne\n"
                                "Odliczenie podatnika nie może przekroczyć kwoty z poz.58. "
                                "(POPRAW, POKAŻ >>>)\n\n"));
        // With false as second argument a link keeps its colour but gets no anchor. A lone < and
        // the unknown tag <i> are escaped and stay readable as text.
        QCOMPARE(MarkupToHtml("<link=PIT37a#P6>POKAŻ</link> a < b <i>", false),
                 QStringLiteral("<span><font color=\"#0000ff\">POKAŻ</font> a &lt; b "
                                "&lt;i&gt;</span>"));
    }

    void labelReportsTheLinkTarget() {
        QLabel label(
            MarkupToHtml("<color=clNavy>(<link=popraw#-3#PIT37c#P104>POPRAW</link>)", true));
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QSignalSpy links(&label, &QLabel::linkActivated);
        label.setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        // The width of "(PO" puts the click inside POPRAW, past the bracket that stands before the
        // link.
        QTest::mouseClick(&label, Qt::LeftButton, {},
                          QPoint(label.fontMetrics().horizontalAdvance("(PO"), label.height() / 2));
        QCOMPARE(links.count(), 1);
        QCOMPARE(links[0][0].toString(), QStringLiteral("popraw#-3#PIT37c#P104"));
    }

    void collectiveWindowModes() {
        TFormPrePrintKom checking("<b>Tekst</b>", TFormPrePrintKom::Mode::Checking);
        checking.show();
        auto* print = checking.findChild<QPushButton*>("btnDrukuj");
        auto* close = checking.findChild<QPushButton*>("btnZamknij");
        QVERIFY(!print->isVisible());
        QCOMPARE(close->text(), QStringLiteral("&Ok"));
        QCOMPARE(checking.windowTitle(), QStringLiteral("Komunikaty zbiorcze"));
        QTest::keyClick(&checking, Qt::Key_Return); // Enter closes it
        QVERIFY(!checking.isVisible());
        QCOMPARE(checking.result(), int(QDialog::Rejected));

        TFormPrePrintKom printing("x", TFormPrePrintKom::Mode::Printing);
        printing.show();
        QVERIFY(printing.findChild<QPushButton*>("btnDrukuj")->isVisible());
        QCOMPARE(printing.findChild<QPushButton*>("btnZamknij")->text(), QStringLiteral("&Anuluj"));
        // Printing goes on through btnDrukuj, which ends the dialog as Accepted, while Enter in
        // checking mode gives Rejected.
        QTest::mouseClick(printing.findChild<QPushButton*>("btnDrukuj"), Qt::LeftButton);
        QCOMPARE(printing.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestMessagesText)
#include "TestMessagesText.moc"
