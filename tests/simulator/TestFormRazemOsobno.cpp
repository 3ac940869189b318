#include "ScriptedDialogPresenter.h"
#include "simulator/CalculatorEdit.h"
#include "simulator/TFormRazemOsobno.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

class TestFormRazemOsobno : public QObject {
    Q_OBJECT

private:
    QString shown(TFormRazemOsobno& form, const char* name) {
        return form.result(QString::fromLatin1(name))->text();
    }

private slots:
    void startsAtZero() {
        TFormRazemOsobno form;
        QCOMPARE(form.size(), QSize(440, 381));
        QCOMPARE(form.windowTitle(), QStringLiteral("Razem czy osobno"));
        for (const char* name : {"Dochod1", "Podatek3", "osobno", "razem", "dozaplaty3"})
            QCOMPARE(shown(form, name), QStringLiteral("0,00"));
    }

    void typedRevenueRecomputesEveryResult() {
        TFormRazemOsobno form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QLineEdit* revenue = form.input("Przychod1")->lineEdit();
        revenue->setFocus();
        QTest::keyClicks(revenue, "50000");
        QCOMPARE(shown(form, "Dochod1"), QStringLiteral("50000,00"));
        QCOMPARE(shown(form, "Podatek1"), QStringLiteral("10397,28"));
        QCOMPARE(shown(form, "DoZaplaty1"), QStringLiteral("10397,00"));
        QCOMPARE(shown(form, "osobno"), QStringLiteral("10397,00"));
        QCOMPARE(shown(form, "Podatek3"), QStringLiteral("8439,84"));
        QCOMPARE(shown(form, "dozaplaty3"), QStringLiteral("8440,00"));
        QCOMPARE(shown(form, "razem"), QStringLiteral("8440,00"));
        QCOMPARE(form.result("razem")->alignment() & Qt::AlignRight, Qt::AlignRight);
        QVERIFY(form.result("razem")->font().bold());

        QTest::keyClicks(revenue, "x-.5"); // the edit takes no letters, sign or dot
        QCOMPARE(revenue->text(), QStringLiteral("500005"));
        QTest::keyClick(revenue, Qt::Key_Backspace);
        QTest::keyClicks(revenue, ",5");
        QCOMPARE(revenue->text(), QStringLiteral("50000,5"));
        QCOMPARE(shown(form, "Dochod1"), QStringLiteral("50001,00"));
    }

    void calculatorResultGoesIntoTheEdit() {
        TFormRazemOsobno form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        CalculatorEdit* deductions = form.input("Odliczenia11");
        QTest::mouseClick(deductions->dropDownButton(), Qt::LeftButton);
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        for (const char* key : {"1", "2", ",", "5", "*", "2", "OK"}) {
            auto* button = popup->findChild<QPushButton*>(QStringLiteral("key") + key);
            QVERIFY2(button, key);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(deductions->text(), QStringLiteral("25"));
        QCOMPARE(shown(form, "Odliczenia33"), QStringLiteral("25,00"));
    }

    // The same rule as on the forms: an amount is refused with a message rather than cut or
    // rounded, and the focus stays in its edit.
    void anAmountTheEditCannotTakeIsRefusedWhenLeft_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("three decimals")
            << "12,345"
            << "Kwotę wpisuje się z dokładnością do 1 grosza: najwyżej dwie cyfry po przecinku.";
        QTest::newRow("too large")
            << "99999999999"
            << "Wpisana liczba przekracza największą wartość, jaką mieści to pole (2000000000).";
    }
    void anAmountTheEditCannotTakeIsRefusedWhenLeft() {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        auto& boxes = ScriptedDialogPresenter::install();
        TFormRazemOsobno form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QLineEdit* revenue = form.input("Przychod1")->lineEdit();
        revenue->setFocus();
        QTest::keyClicks(revenue, "50000");
        revenue->selectAll();
        QTest::keyClicks(revenue, typed.chopped(1));
        const QString lastTaken = shown(form, "razem");
        QTest::keyClicks(revenue, typed.right(1));
        QCOMPARE(revenue->text(), typed);
        QCOMPARE(shown(form, "razem"), lastTaken); // the refused amount computes nothing
        QTest::keyClick(revenue, Qt::Key_Tab);
        QTRY_COMPARE(boxes.calls.size(), 1);
        QCOMPARE(boxes.calls[0].caption, QStringLiteral("Informacja - Błąd"));
        QCOMPARE(boxes.calls[0].text, QStringLiteral("Błędnie wprowadzona wartość.\n\r") + reason);
        QTRY_VERIFY(revenue->hasFocus());
        QCOMPARE(revenue->text(), typed);

        QTest::keyClick(revenue, Qt::Key_Return);
        QCOMPARE(boxes.calls.size(), 2);
        revenue->selectAll();
        QTest::keyClicks(revenue, "12,34");
        QTest::keyClick(revenue, Qt::Key_Tab);
        QTest::qWait(20);
        QCOMPARE(boxes.calls.size(), 2);
        QCOMPARE(shown(form, "Dochod1"), QStringLiteral("12,00"));
        RestoreDefaultDialogPresenter();
    }

    void aCalculatorResultBelowZeroIsRefusedNotDropped() {
        auto& boxes = ScriptedDialogPresenter::install();
        TFormRazemOsobno form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        CalculatorEdit* deductions = form.input("Odliczenia11");
        QTest::mouseClick(deductions->dropDownButton(), Qt::LeftButton);
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        for (const char* key : {"5", "-", "7", "OK"})
            QTest::mouseClick(popup->findChild<QPushButton*>(QStringLiteral("key") + key),
                              Qt::LeftButton);
        QCOMPARE(deductions->text(), QStringLiteral("-2"));
        QTRY_COMPARE(boxes.calls.size(), 1);
        QCOMPARE(boxes.calls[0].text,
                 QStringLiteral("Błędnie wprowadzona wartość.\n\rW tej pozycji nie wpisuje się "
                                "wartości ujemnych."));
        QCOMPARE(shown(form, "Odliczenia33"), QStringLiteral("0,00"));
        RestoreDefaultDialogPresenter();
    }

    void zakonczClosesAndFreesTheWindow() {
        QPointer<TFormRazemOsobno> form = new TFormRazemOsobno;
        form->show();
        auto* close = form->findChild<QPushButton*>(QStringLiteral("Zakoncz"));
        QCOMPARE(close->text(), QStringLiteral("&Zakończ"));
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_VERIFY(form.isNull());
    }
};

QTEST_MAIN(TestFormRazemOsobno)
#include "TestFormRazemOsobno.moc"
