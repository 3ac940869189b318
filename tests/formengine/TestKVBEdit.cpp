// The in-place field editor driven with real keys and clicks: what each value type lets through,
// what it leaves behind, and what a page sees through its signals.

#include "formengine/TKVBEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

Q_DECLARE_METATYPE(TEditTypes)

namespace {

constexpr auto String = TEditTypes::kvbString;
constexpr auto Integer = TEditTypes::kvbInteger;
constexpr auto Float = TEditTypes::kvbFloat;
constexpr auto FloatMinus = TEditTypes::kvbFloatMinus;
constexpr auto FloatOrString = TEditTypes::kvbFloatORString;
constexpr auto FloatAndNull = TEditTypes::kvbFloatANDNull;
constexpr auto Date = TEditTypes::kvbDate;

const QColor Silver(192, 192, 192);

// Types a key sequence: characters as they stand, "{Esc}", "{Bs}", "{Home}", "{End}", "{Right}"
// as those keys.
void typeKeys(QWidget* widget, const QString& keys) {
    static const QList<QPair<QString, Qt::Key>> named = {
        {QStringLiteral("{Esc}"), Qt::Key_Escape},
        {QStringLiteral("{Bs}"), Qt::Key_Backspace},
        {QStringLiteral("{Home}"), Qt::Key_Home},
        {QStringLiteral("{End}"), Qt::Key_End},
        {QStringLiteral("{Right}"), Qt::Key_Right}};
    for (qsizetype i = 0; i < keys.size();) {
        bool special = false;
        for (const auto& [token, key] : named) {
            if (keys.mid(i).startsWith(token)) {
                QTest::keyClick(widget, key);
                i += token.size();
                special = true;
                break;
            }
        }
        if (special)
            continue;
        const QChar c = keys[i++];
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
    }
}

} // namespace

class TestKVBEdit : public QObject {
    Q_OBJECT

    // A window with a sheet on which the editor is the only control, as on a page, and a field
    // outside the sheet to click when the editor is to be left.
    std::unique_ptr<QWidget> window;
    QWidget* sheet = nullptr;
    TKVBEdit* edit = nullptr;
    QLineEdit* elsewhere = nullptr;

    void open(TEditTypes type, int precision, const QString& text) {
        edit->setEditType(type);
        edit->setEditPrecision(precision);
        edit->setText(text);
        edit->setFocus();
        QVERIFY(edit->hasFocus());
    }
    void clickElsewhere() { QTest::mouseClick(elsewhere, Qt::LeftButton); }

private slots:
    void init() {
        window = std::make_unique<QWidget>();
        window->resize(400, 200);
        sheet = new QWidget(window.get());
        sheet->setGeometry(0, 0, 400, 100);
        edit = new TKVBEdit(sheet);
        edit->setGeometry(10, 10, 200, 24);
        elsewhere = new QLineEdit(window.get());
        elsewhere->setGeometry(10, 120, 200, 24);
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(window->isActiveWindow());
        elsewhere->setFocus();
    }
    void cleanup() { window.reset(); }

    void keysAreFilteredAndTheTextNormalisedOnLeaving_data() {
        QTest::addColumn<TEditTypes>("type");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("admitKey");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");

        // The editor is entered with its whole text selected, so typing replaces it.
        const QString none;
        QTest::newRow("amount: full stop types a comma") << Float << 2 << none << ""
                                                         << "1.5"
                                                         << "1,5"
                                                         << "1,50";
        QTest::newRow("amount: second comma refused") << Float << 2 << none << ""
                                                      << "1,5,"
                                                      << "1,5"
                                                      << "1,50";
        QTest::newRow("amount: full stop after a comma refused") << Float << 2 << none << ""
                                                                 << "1,5."
                                                                 << "1,5"
                                                                 << "1,50";
        QTest::newRow("amount: letters, minus and blanks refused") << Float << 2 << none << ""
                                                                   << "a1-2 b3"
                                                                   << "123"
                                                                   << "123,00";
        QTest::newRow("amount: empty leaves 0,00") << Float << 2 << none << ""
                                                   << ""
                                                   << ""
                                                   << "0,00";
        QTest::newRow("amount: decimals added") << Float << 2 << none << "12"
                                                << ""
                                                << "12"
                                                << "12,00";
        QTest::newRow("amount: more decimals than kept stay as typed, never rounded")
            << Float << 2 << none << ""
            << "2,125"
            << "2,125"
            << "2,125";
        QTest::newRow("amount: comma typed over the selected amount")
            << Float << 2 << none << "0,00"
            << ",5"
            << ",5"
            << "0,50";
        QTest::newRow("amount: comma refused beside a full stop") << Float << 2 << none << "1.5"
                                                                  << "{End},"
                                                                  << "1.5"
                                                                  << "0,00";
        QTest::newRow("amount: admitted minus moved to the front") << Float << 2 << "-"
                                                                   << ""
                                                                   << "5-"
                                                                   << "5-"
                                                                   << "-5,00";
        QTest::newRow("amount: precision 0 keeps the text") << Float << 0 << none << ""
                                                            << "1,5"
                                                            << "1,5"
                                                            << "1,5";
        QTest::newRow("amount: backspace") << Float << 2 << none << ""
                                           << "12{Bs}3"
                                           << "13"
                                           << "13,00";
        QTest::newRow("amount: Escape gives back the text entered") << Float << 2 << none << "12,5"
                                                                    << "{End}9{Esc}"
                                                                    << "12,5"
                                                                    << "12,50";
        QTest::newRow("amount: typing after Escape") << Float << 2 << none << "12,5"
                                                     << "{End}9{Esc}7"
                                                     << "12,57"
                                                     << "12,57";

        QTest::newRow("whole number: 12% kept") << Integer << 0 << none << ""
                                                << "12%"
                                                << "12%"
                                                << "12%";
        QTest::newRow("whole number: 5- leaves -5") << Integer << 0 << none << ""
                                                    << "5-"
                                                    << "5-"
                                                    << "-5";
        QTest::newRow("whole number: first minus moved") << Integer << 0 << none << ""
                                                         << "1-2"
                                                         << "1-2"
                                                         << "-12";
        QTest::newRow("whole number: signs admitted") << Integer << 0 << none << ""
                                                      << "#$'"
                                                      << "#$'"
                                                      << "#$'";
        QTest::newRow("whole number: letters, separators, blanks refused")
            << Integer << 0 << none << ""
            << "1a,. 2"
            << "12"
            << "12";
        QTest::newRow("whole number: trimmed on entering") << Integer << 0 << none << " 7 "
                                                           << ""
                                                           << "7"
                                                           << "7";

        QTest::newRow("signed amount: leading minus") << FloatMinus << 2 << none << ""
                                                      << "-5"
                                                      << "-5"
                                                      << "-5,00";
        QTest::newRow("signed amount: minus after the number refused")
            << FloatMinus << 2 << none << ""
            << "5-"
            << "5"
            << "5,00";
        QTest::newRow("signed amount: 5- leaves -5,00") << FloatMinus << 2 << none << "5-"
                                                        << ""
                                                        << "5-"
                                                        << "-5,00";
        QTest::newRow("signed amount: minus at the start") << FloatMinus << 2 << none << "5"
                                                           << "{Home}-"
                                                           << "-5"
                                                           << "-5,00";
        QTest::newRow("signed amount: second minus refused") << FloatMinus << 2 << none << "-5"
                                                             << "{Home}-"
                                                             << "-5"
                                                             << "-5,00";
        QTest::newRow("signed amount: minus over the selected text")
            << FloatMinus << 2 << none << "-5"
            << "-"
            << "-"
            << "0,00";

        QTest::newRow("number or text: text takes anything") << FloatOrString << 2 << none << ""
                                                             << "ab 1,5"
                                                             << "ab 1,5"
                                                             << "ab 1,5";
        QTest::newRow("number or text: a number takes a second comma")
            << FloatOrString << 2 << none << ""
            << "1,5,x"
            << "1,5,x"
            << "1,5,x";
        QTest::newRow("number or text: minus moved, nothing formatted")
            << FloatOrString << 2 << none << "7-"
            << ""
            << "7-"
            << "-7";
        QTest::newRow("number or text: admitted blank refused after a number")
            << FloatOrString << 2 << " "
            << "12"
            << "{End} 3"
            << "123"
            << "123";

        QTest::newRow("amount or empty: empty stays empty") << FloatAndNull << 2 << none << ""
                                                            << ""
                                                            << ""
                                                            << "";
        QTest::newRow("amount or empty: letters taken, leave 0,00")
            << FloatAndNull << 2 << none << ""
            << "ab"
            << "ab"
            << "0,00";
        QTest::newRow("amount or empty: blank refused") << FloatAndNull << 2 << none << ""
                                                        << "1 2"
                                                        << "12"
                                                        << "12,00";
        QTest::newRow("amount or empty: minus moved") << FloatAndNull << 2 << none << "3-"
                                                      << ""
                                                      << "3-"
                                                      << "-3,00";

        QTest::newRow("date: typed in full") << Date << 0 << none << ""
                                             << "12-01-2006"
                                             << "12-01-2006"
                                             << "12-01-2006";
        QTest::newRow("date: day tens 0 to 3") << Date << 0 << none << ""
                                               << "4"
                                               << ""
                                               << "";
        QTest::newRow("date: separator position takes only the separator")
            << Date << 0 << none << ""
            << "123"
            << "12"
            << "12";
        QTest::newRow("date: month tens 0 to 3") << Date << 0 << none << ""
                                                 << "12-4"
                                                 << "12-"
                                                 << "12-";
        QTest::newRow("date: ten characters take no more") << Date << 0 << none << ""
                                                           << "12-01-20061"
                                                           << "12-01-2006"
                                                           << "12-01-2006";
        QTest::newRow("date: caret steps over the separator and overwrites")
            << Date << 0 << none << "12-01-2006"
            << "{Home}{Right}{Right}1"
            << "12-11-2006"
            << "12-11-2006";
        QTest::newRow("date: typing over the selected date overwrites")
            << Date << 0 << none << "12-01-2006"
            << "0"
            << "02-01-2006"
            << "02-01-2006";
        QTest::newRow("date: letters and blanks refused") << Date << 0 << none << ""
                                                          << "1a 2"
                                                          << "12"
                                                          << "12";

        QTest::newRow("text: nothing refused, minus stays") << String << 0 << none << ""
                                                            << "abc 1-"
                                                            << "abc 1-"
                                                            << "abc 1-";
        QTest::newRow("text: trimmed") << String << 0 << none << "  ab  "
                                       << "{End}  "
                                       << "ab  "
                                       << "ab";
        QTest::newRow("text: Escape gives back the text entered") << String << 0 << none << "abc"
                                                                  << "{End}d{Esc}"
                                                                  << "abc"
                                                                  << "abc";
    }
    void keysAreFilteredAndTheTextNormalisedOnLeaving() {
        QFETCH(TEditTypes, type);
        QFETCH(int, precision);
        QFETCH(QString, admitKey);
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QSignalSpy exits(edit, &TKVBEdit::exited);
        edit->setAdmitKey(admitKey);
        open(type, precision, start);
        typeKeys(edit, keys);
        QCOMPARE(edit->text(), typed);
        QVERIFY(edit->hasFocus());
        QCOMPARE(exits.count(), 0);
        clickElsewhere();
        QCOMPARE(exits.count(), 1);
        QCOMPARE(edit->text(), left);
    }

    void numericValueFollowsTheText_data() {
        QTest::addColumn<TEditTypes>("type");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");

        QTest::newRow("whole number") << Integer << 0 << "12" << 12.0;
        QTest::newRow("negative whole number") << Integer << 0 << "-5" << -5.0;
        QTest::newRow("whole number rounded") << Integer << 0 << "12,5" << 13.0;
        QTest::newRow("whole number with decimals is not whole") << Integer << 2 << "12" << 0.0;
        QTest::newRow("12% is no number") << Integer << 0 << "12%" << 0.0;
        QTest::newRow("beyond the integer range") << Integer << 0 << "3000000000" << 0.0;
        QTest::newRow("empty whole number") << Integer << 0 << "" << 0.0;
        QTest::newRow("amount at its decimals") << Float << 2 << "1,235" << 1.24;
        QTest::newRow("amount with a full stop") << Float << 2 << "12.5" << 0.0;
        QTest::newRow("amount at precision 0") << Float << 0 << "2,5" << 3.0;
        QTest::newRow("empty amount") << Float << 2 << "" << 0.0;
        QTest::newRow("number or text") << FloatOrString << 2 << "ab" << 0.0;
        QTest::newRow("amount or empty") << FloatAndNull << 2 << "7,1" << 7.1;
    }
    void numericValueFollowsTheText() {
        QFETCH(TEditTypes, type);
        QFETCH(int, precision);
        QFETCH(QString, text);
        QFETCH(double, value);
        edit->setEditType(type);
        edit->setEditPrecision(precision);
        edit->setText(QStringLiteral("99"));
        edit->setText(text);
        if (type == Integer)
            QCOMPARE(edit->valueInteger(), static_cast<int>(value));
        else
            QCOMPARE(static_cast<double>(edit->valueFloat()), value);
    }

    void typedDigitsUpdateTheValue() {
        QSignalSpy changes(edit, &TKVBEdit::changed);
        open(Float, 2, QString());
        typeKeys(edit, QStringLiteral("1.5"));
        QCOMPARE(static_cast<double>(edit->valueFloat()), 1.5);
        QCOMPARE(changes.count(), 3);
    }

    void colourAndAlignmentFollowTheFocus() {
        QCOMPARE(edit->palette().color(QPalette::Base), Silver);
        edit->setColorOnFocus(Qt::yellow);
        edit->setColorOnNotFocus(Qt::gray);
        edit->setEnterAlign(TEditAlign::kvbAlignRight);
        edit->setExitAlign(TEditAlign::kvbAlignCenter);
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(Qt::gray));

        QStringList seen;
        auto record = [&](const char* what) {
            seen << QStringLiteral("%1 '%2' %3 %4 %5")
                        .arg(QString::fromLatin1(what), edit->text(),
                             edit->palette().color(QPalette::Base).name())
                        .arg(int(edit->alignment() & Qt::AlignHorizontal_Mask))
                        .arg(static_cast<double>(edit->valueFloat()));
        };
        QObject scope;
        connect(edit, &TKVBEdit::entered, &scope, [&] { record("enter"); });
        connect(edit, &TKVBEdit::exited, &scope, [&] { record("exit"); });
        open(Float, 2, QStringLiteral("  12 "));
        QCOMPARE(edit->selectedText(), QStringLiteral("12"));
        typeKeys(edit, QStringLiteral("{End}5"));
        clickElsewhere();
        QCOMPARE(seen, (QStringList{QStringLiteral("enter '12' #ffff00 2 12"),
                                    QStringLiteral("exit '125,00' #a0a0a4 4 125")}));
    }

    void alignmentNoneKeepsTheAlignment() {
        edit->setAlignment(Qt::AlignRight);
        open(Float, 2, QStringLiteral("1"));
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        clickElsewhere();
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    // Every way out of the editor lets the page's exit handler see the normalised text once.
    void exitHandlerSeesTheNormalisedText_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("click elsewhere") << "click";
        QTest::newRow("hidden on Enter") << "enter";
        QTest::newRow("Tab to the next control of the sheet") << "tab";
        QTest::newRow("Enter as the key by tab") << "keyByTab";
        QTest::newRow("hidden while the window is inactive") << "inactive";
    }
    void exitHandlerSeesTheNormalisedText() {
        QFETCH(QString, way);
        QStringList seen;
        QObject scope;
        connect(edit, &TKVBEdit::exited, &scope, [&] { seen << edit->text(); });
        QSignalSpy returns(edit, &QLineEdit::returnPressed);
        auto* next = new QLineEdit(sheet);
        next->setGeometry(10, 50, 200, 24);
        next->show();
        QWidget otherWindow;
        open(Float, 2, QString());
        typeKeys(edit, QStringLiteral("1.5"));

        if (way == "click") {
            clickElsewhere();
        } else if (way == "enter") {
            connect(edit, &QLineEdit::returnPressed, edit, &QWidget::hide);
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (way == "tab") {
            QTest::keyClick(edit, Qt::Key_Tab);
            QVERIFY(next->hasFocus());
        } else if (way == "keyByTab") {
            edit->setKeyByTab(QLatin1Char('\r'));
            QTest::keyClick(edit, Qt::Key_Return);
            QVERIFY(next->hasFocus());
            QCOMPARE(returns.count(), 0);
        } else {
            otherWindow.show();
            QApplication::setActiveWindow(&otherWindow);
            QVERIFY(seen.isEmpty());
            edit->hide();
        }
        QCOMPARE(seen, QStringList{QStringLiteral("1,50")});
    }

    void tabIsHandedToThePageWithTheShiftState() {
        QList<bool> tabs;
        QObject scope;
        QSignalSpy exits(edit, &TKVBEdit::exited);
        connect(edit, &TKVBEdit::keyDownTab, &scope, [&](bool shift) { tabs << shift; });
        open(Integer, 0, QStringLiteral("5"));
        QTest::keyClick(edit, Qt::Key_Tab);
        QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(edit, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(tabs, (QList<bool>{false, true, true}));
        // The editor is the only control of its sheet: the focus stays for the page to move.
        QVERIFY(edit->hasFocus());
        QCOMPARE(exits.count(), 0);
    }

    void tabHandlerMayCommitAndReopenTheEditor() {
        QStringList log;
        QObject scope;
        connect(edit, &TKVBEdit::entered, &scope, [&] { log << "enter " + edit->text(); });
        connect(edit, &TKVBEdit::exited, &scope, [&] { log << "exit " + edit->text(); });
        connect(edit, &TKVBEdit::keyDownTab, &scope, [&](bool) {
            log << QStringLiteral("tab");
            edit->hide();
            edit->setText(QStringLiteral("7"));
            edit->show();
            edit->setFocus();
        });
        open(Integer, 0, QString());
        typeKeys(edit, QStringLiteral("5-"));
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(log, (QStringList{"enter ", "tab", "exit -5", "enter 7"}));
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->text(), QStringLiteral("7"));
    }

    void anotherWindowDoesNotEndTheEdit() {
        QSignalSpy enters(edit, &TKVBEdit::entered);
        QSignalSpy exits(edit, &TKVBEdit::exited);
        open(Float, 2, QString());
        typeKeys(edit, QStringLiteral("1.5"));
        QWidget otherWindow;
        otherWindow.show();
        QApplication::setActiveWindow(&otherWindow);
        QApplication::setActiveWindow(window.get());
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->text(), QStringLiteral("1,5"));
        QCOMPARE(enters.count(), 1);
        QCOMPARE(exits.count(), 0);
        clickElsewhere();
        QCOMPARE(exits.count(), 1);
        QCOMPARE(edit->text(), QStringLiteral("1,50"));
    }

    void escapeGivesBackTheTextWithoutLeavingADialog() {
        QDialog dialog;
        auto* dialogEdit = new TKVBEdit(&dialog);
        dialogEdit->setEditType(Float);
        dialogEdit->setText(QStringLiteral("5,00"));
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        dialogEdit->setFocus();
        QSignalSpy exits(dialogEdit, &TKVBEdit::exited);
        QSignalSpy cancels(dialogEdit, &TKVBEdit::cancelled);
        typeKeys(dialogEdit, QStringLiteral("12{Esc}"));
        QCOMPARE(dialogEdit->text(), QStringLiteral("5,00"));
        QCOMPARE(cancels.count(), 1);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialogEdit->hasFocus());
        QCOMPARE(exits.count(), 0);
    }

    void firstClickSelectsAllWithAutoSelectAll_data() {
        QTest::addColumn<bool>("autoSelectAll");
        QTest::addColumn<QString>("first");
        QTest::newRow("AutoSelectALL") << true << "12,50";
        QTest::newRow("plain") << false << "";
    }
    void firstClickSelectsAllWithAutoSelectAll() {
        QFETCH(bool, autoSelectAll);
        QFETCH(QString, first);
        QSignalSpy clicks(edit, &TKVBEdit::clicked);
        edit->setAutoSelectAll(autoSelectAll);
        edit->setEditType(Float);
        edit->setText(QStringLiteral("12,50"));
        for (int visit = 0; visit < 2; ++visit) {
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, 5));
            QVERIFY(edit->hasFocus());
            QCOMPARE(edit->selectedText(), first);
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(edit->selectedText(), QString());
            clickElsewhere();
        }
        QCOMPARE(clicks.count(), 4);
    }

    void firstUppAndUpperCase_data() {
        QTest::addColumn<bool>("firstUpp");
        QTest::addColumn<bool>("upperCase");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");
        QTest::newRow("first character upper") << true << false << ""
                                               << "abc"
                                               << "Abc";
        QTest::newRow("not into a filled box") << true << false << "x"
                                               << "{End}yz"
                                               << "xyz";
        QTest::newRow("upper-case editor") << false << true << ""
                                           << "zażółć 1-"
                                           << "ZAŻÓŁĆ 1-";
    }
    void firstUppAndUpperCase() {
        QFETCH(bool, firstUpp);
        QFETCH(bool, upperCase);
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        edit->setFirstUpp(firstUpp);
        edit->setUpperCase(upperCase);
        open(String, 0, start);
        typeKeys(edit, keys);
        QCOMPARE(edit->text(), typed);
    }

    void pasteGoesThroughTheKeyFilter_data() {
        QTest::addColumn<TEditTypes>("type");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("pasted");
        QTest::newRow("full stop becomes a comma") << Float << ""
                                                   << "12.5"
                                                   << "12,5";
        QTest::newRow("thousands separator refused whole") << Float << ""
                                                           << "1.234,5"
                                                           << "";
        QTest::newRow("letters refused whole") << Float << ""
                                               << "12 zł"
                                               << "";
        QTest::newRow("surrounding blanks dropped") << Float << ""
                                                    << " 7\n"
                                                    << "7";
        QTest::newRow("replaces the selection") << Float << "0,00"
                                                << "3,5"
                                                << "3,5";
        QTest::newRow("whole number signs") << Integer << ""
                                            << "12%"
                                            << "12%";
        QTest::newRow("date") << Date << ""
                              << "12-01-2006"
                              << "12-01-2006";
    }
    void pasteGoesThroughTheKeyFilter() {
        QFETCH(TEditTypes, type);
        QFETCH(QString, start);
        QFETCH(QString, clipboard);
        QFETCH(QString, pasted);
        QGuiApplication::clipboard()->setText(clipboard);
        open(type, 2, start);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), pasted.isEmpty() ? start : pasted);
    }

    void contextMenuPasteGoesThroughTheKeyFilterWithoutLeaving() {
        QSignalSpy exits(edit, &TKVBEdit::exited);
        open(Float, 2, QString());
        for (const QString& clip : {QStringLiteral("1.234,5"), QStringLiteral("12.5")}) {
            QGuiApplication::clipboard()->setText(clip);
            const QPoint at(5, 5);
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
            QApplication::sendEvent(edit, &menuEvent);
            QMenu* menu = edit->findChildren<QMenu*>().last();
            const auto actions = menu->actions();
            const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction* action) {
                return action->text() == QStringLiteral("&Wklej");
            });
            QVERIFY(paste != actions.end());
            (*paste)->trigger();
            menu->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(edit->text(), QStringLiteral("12,5"));
        QCOMPARE(exits.count(), 0);
    }
};

QTEST_MAIN(TestKVBEdit)
#include "TestKVBEdit.moc"
