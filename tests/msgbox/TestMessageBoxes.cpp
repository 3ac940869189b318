// The real message boxes, driven with mouse and key events.

#include "msgbox/ChoiceBox.h"
#include "msgbox/DialogPresenter.h"
#include "msgbox/InfoBox.h"
#include "msgbox/TKVBMessage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// What a box showed, its buttons left to right.
struct ShownBox {
    QString title;
    QString text;
    bool textAsMarkup = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QWidget* parent = nullptr;
};

// Acts on a shown box; returns what went wrong, or an empty text.
using BoxAction = std::function<QString(QMessageBox&)>;

BoxAction clickButton(const QString& caption) {
    return [caption](QMessageBox& box) {
        const auto buttons = box.buttons();
        const auto found = std::find_if(buttons.begin(), buttons.end(),
                                        [&](auto* button) { return button->text() == caption; });
        if (found == buttons.end())
            return QStringLiteral("no button ") + caption;
        QTest::mouseClick(*found, Qt::LeftButton);
        return QString();
    };
}

QString pressEscape(QMessageBox& box) {
    QWidget* target = box.focusWidget() ? box.focusWidget() : &box;
    QTest::keyClick(target, Qt::Key_Escape);
    return QString();
}

QString closeBox(QMessageBox& box) {
    box.close();
    return QString();
}

// Waits, inside the modal loop of the box shown next, for the box to appear, notes what it
// shows and runs the action on it. A box the action leaves open is rejected, so a test
// fails instead of hanging.
class BoxDriver {
public:
    explicit BoxDriver(BoxAction action)
        : action_(std::move(action)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    bool seen = false;
    ShownBox shown;
    QString problem;

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (++polls_ > 1000) {
                timer_.stop();
                problem = QStringLiteral("no box shown");
            }
            return;
        }
        timer_.stop();
        seen = true;
        const bool markup = box->textFormat() == Qt::RichText ||
                            (box->textFormat() == Qt::AutoText && Qt::mightBeRichText(box->text()));
        shown = {box->windowTitle(),       box->text(),        markup, box->icon(),
                 buttonsLeftToRight(*box), box->parentWidget()};
        QPointer<QMessageBox> guard(box);
        problem = action_(*box);
        if (guard && guard->isVisible()) {
            guard->reject();
            if (problem.isEmpty())
                problem = QStringLiteral("box left open");
        }
    }

    static QStringList buttonsLeftToRight(QMessageBox& box) {
        auto buttons = box.buttons();
        std::sort(buttons.begin(), buttons.end(), [&](QAbstractButton* a, QAbstractButton* b) {
            return a->mapTo(&box, QPoint()).x() < b->mapTo(&box, QPoint()).x();
        });
        QStringList captions;
        for (auto* button : buttons)
            captions.append(button->text());
        return captions;
    }

    BoxAction action_;
    QTimer timer_;
    int polls_ = 0;
};

} // namespace

class TestMessageBoxes : public QObject {
    Q_OBJECT

private slots:
    void init() { RestoreDefaultDialogPresenter(); }

    void choiceBoxAnswers_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("action"); // a button caption, "<Esc>" or "<close>"
        QTest::addColumn<QStringList>("shownButtons");
        QTest::addColumn<int>("answer");

        const QStringList yesNo{"&TAK", "&NIE", ""};
        const QStringList attachment{"Nowy", "Wczytaj", "Anuluj"};
        QTest::newRow("yes/no, TAK") << yesNo << "&TAK" << QStringList{"&TAK", "&NIE"} << 1;
        QTest::newRow("yes/no, NIE") << yesNo << "&NIE" << QStringList{"&TAK", "&NIE"} << 2;
        QTest::newRow("three, Anuluj") << attachment << "Anuluj" << attachment << 3;
        QTest::newRow("three, Wczytaj") << attachment << "Wczytaj" << attachment << 2;
        QTest::newRow("empty middle caption")
            << QStringList{"podatnik", "", "małżonek"} << "małżonek"
            << QStringList{"podatnik", "małżonek"} << 3;
        QTest::newRow("Escape") << yesNo << "<Esc>" << QStringList{"&TAK", "&NIE"} << -1;
        QTest::newRow("Escape, one button")
            << QStringList{"Nowy", "", ""} << "<Esc>" << QStringList{"Nowy"} << -1;
        QTest::newRow("close box") << attachment << "<close>" << attachment << -1;
    }

    void choiceBoxAnswers() {
        QFETCH(QStringList, captions);
        QFETCH(QString, action);
        QFETCH(QStringList, shownButtons);
        QFETCH(int, answer);

        BoxAction act = action == "<Esc>"     ? BoxAction(pressEscape)
                        : action == "<close>" ? BoxAction(closeBox)
                                              : clickButton(action);
        BoxDriver driver(act);
        const int result = ChoiceBox(QStringLiteral("Czy na pewno?\r\nTak czy nie"), captions[0],
                                     captions[1], captions[2], QStringLiteral("Informacja"));

        QVERIFY2(driver.problem.isEmpty(), qPrintable(driver.problem));
        QCOMPARE(driver.shown.title, QStringLiteral("Informacja"));
        QCOMPARE(driver.shown.text, QStringLiteral("Czy na pewno?\nTak czy nie"));
        QCOMPARE(driver.shown.buttons, shownButtons);
        QCOMPARE(result, answer);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void infoBoxShowsText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shownText");

        QTest::newRow("CR LF") << "Pierwsza\r\nDruga"
                               << "Pierwsza\nDruga";
        QTest::newRow("LF CR") << "Błędnie wprowadzona data.\n\rNaciśnij ESC"
                               << "Błędnie wprowadzona data.\nNaciśnij ESC";
        QTest::newRow("blank lines") << "\r\nZałącznik PIT/Z\r\n\r\nCzy chcesz?"
                                     << "\nZałącznik PIT/Z\n\nCzy chcesz?";
        QTest::newRow("mark-up stays text") << "<b>1 < 2</b> & \"PIT\""
                                            << "<b>1 < 2</b> & \"PIT\"";
    }

    void infoBoxShowsText() {
        QFETCH(QString, text);
        QFETCH(QString, shownText);

        BoxDriver driver(clickButton(QStringLiteral("OK")));
        InfoBox(text);

        QVERIFY2(driver.problem.isEmpty(), qPrintable(driver.problem));
        QCOMPARE(driver.shown.title, QStringLiteral("Informacja"));
        QCOMPARE(driver.shown.text, shownText);
        QVERIFY(!driver.shown.textAsMarkup);
        QCOMPARE(driver.shown.buttons, QStringList{"OK"});
        QCOMPARE(driver.shown.icon, QMessageBox::Information);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void noticeIconFollowsKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QMessageBox::Icon>("icon");

        QTest::newRow("error") << "!" << QMessageBox::Warning;
        QTest::newRow("information") << "i" << QMessageBox::Information;
    }

    void noticeIconFollowsKind() {
        QFETCH(QString, kind);
        QFETCH(QMessageBox::Icon, icon);

        BoxDriver driver(pressEscape);
        TKVBMessage message;
        message.ShowInfo(QStringLiteral("Informacja - Błąd"), QStringLiteral("Zły znak"), kind, 10);

        QVERIFY2(driver.problem.isEmpty(), qPrintable(driver.problem));
        QCOMPARE(driver.shown.title, QStringLiteral("Informacja - Błąd"));
        QCOMPARE(driver.shown.icon, icon);
    }

    void boxIsOwnedByActiveWindow() {
        {
            BoxDriver driver(clickButton(QStringLiteral("OK")));
            InfoBox(QStringLiteral("Bez okna"));
            QVERIFY2(driver.problem.isEmpty(), qPrintable(driver.problem));
            QCOMPARE(driver.shown.parent, nullptr);
        }

        QWidget window;
        window.show();
        QApplication::setActiveWindow(&window);
        QCOMPARE(QApplication::activeWindow(), &window);

        BoxDriver driver(clickButton(QStringLiteral("&NIE")));
        QCOMPARE(ChoiceBox(QStringLiteral("Czy kontynuować?"), QStringLiteral("&TAK"),
                           QStringLiteral("&NIE")),
                 2);
        QVERIFY2(driver.problem.isEmpty(), qPrintable(driver.problem));
        QCOMPARE(driver.shown.parent, &window);
    }

    // A question written in lines (the one before PIT/Z) shows each line whole on one line.
    void hardLineBreaksAreKept() {
        const QString text = QStringLiteral(
            "\r\nZe względu na charakter załącznika (występujące pomiędzy PIT/Z, a PIT/B\r\n"
            "zaawansowane powiązania) - dla zeznania, do którego dołączono PIT/Z,\r\n"
            "nie będzie dostępna funkcja podpowiadania - przenoszenia danych - na i z \r\n"
            "Czy chcesz wypełnić załącznik PIT/Z?");
        QStringList lines;
        BoxDriver driver([&lines](QMessageBox& box) {
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            const QFontMetrics metrics = label->fontMetrics();
            for (const QString& line : box.text().split('\n'))
                if (metrics.horizontalAdvance(line) > label->contentsRect().width())
                    lines << line;
            return clickButton(QStringLiteral("&NIE"))(box);
        });
        QCOMPARE(ChoiceBox(text, QStringLiteral("&TAK"), QStringLiteral("&NIE")), 2);
        QVERIFY2(driver.problem.isEmpty(), qPrintable(driver.problem));
        QCOMPARE(lines, QStringList()); // no line wider than the label, so none wrapped again
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "TestMessageBoxes.moc"
