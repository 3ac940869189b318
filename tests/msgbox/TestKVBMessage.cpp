// TKVBMessage against the scripted presenter, and the exception handler under
// VelunorApplication.

#include "ScriptedDialogPresenter.h"
#include "msgbox/ApplicationErrors.h"
#include "msgbox/TKVBMessage.h"
#include "msgbox/VelunorApplication.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <exception>
#include <stdexcept>

Q_DECLARE_METATYPE(std::exception_ptr)

using Call = ScriptedDialogPresenter::Call;

namespace {

const QString ErrorCaption = QStringLiteral("Informacja - Błąd");

// Throws from its mouse handler; counts the clicks it lets through.
class ThrowingWidget : public QWidget {
public:
    bool throwNext = true;
    int clicks = 0;

protected:
    void mousePressEvent(QMouseEvent*) override {
        if (throwNext) {
            throwNext = false;
            throw ConvertError("'12a' is not a valid floating point value");
        }
        ++clicks;
    }
};

} // namespace

class TestKVBMessage : public QObject {
    Q_OBJECT

private:
    ScriptedDialogPresenter* boxes_ = nullptr;

    // The collected text, as the next ShowInfoALL shows it before "\nX".
    QString collectedOf(TKVBMessage& message) {
        const qsizetype before = boxes_->calls.size();
        message.ShowInfoALL(QStringLiteral("C"), QStringLiteral("X"), QStringLiteral("i"), 0);
        if (boxes_->calls.size() != before + 1)
            return QStringLiteral("<not shown>");
        QString text = boxes_->calls.last().text;
        if (!text.endsWith(QLatin1String("\nX")))
            return QStringLiteral("<no tail>") + text;
        text.chop(2);
        return text;
    }

private slots:
    void init() { boxes_ = &ScriptedDialogPresenter::install(); }
    void cleanup() { RestoreDefaultDialogPresenter(); }

    void plainCallsPassTextsUnchanged() {
        TKVBMessage message;
        boxes_->answers = {3};
        message.ShowInfo(QStringLiteral("Informacja"), QStringLiteral("a\r\nb"),
                         QStringLiteral("i"), 0);
        message.ShowEditInfo(QStringLiteral("Edycja"), QStringLiteral(" c\n\r"),
                             QStringLiteral("!"), 10);
        QCOMPARE(message.ShowChoose(QStringLiteral("Informacja"), QStringLiteral("Który?\r\n"),
                                    QStringLiteral("Nowy"), QStringLiteral("Wczytaj"),
                                    QStringLiteral("Anuluj")),
                 3);
        QCOMPARE(message.ShowChoose(QStringLiteral("Informacja"), QStringLiteral("Dalej?"),
                                    QStringLiteral("&TAK"), QStringLiteral("&NIE"), QString()),
                 -1);

        QCOMPARE(boxes_->calls.size(), 4);
        const Call& info = boxes_->calls[0];
        QCOMPARE(info.operation, Call::Info);
        QCOMPARE(info.caption, QStringLiteral("Informacja"));
        QCOMPARE(info.text, QStringLiteral("a\r\nb"));
        QCOMPARE(info.kind, QStringLiteral("i"));
        QCOMPARE(info.option, 0);
        const Call& editInfo = boxes_->calls[1];
        QCOMPARE(editInfo.operation, Call::Info);
        QCOMPARE(editInfo.text, QStringLiteral(" c\n\r"));
        QCOMPARE(editInfo.kind, QStringLiteral("!"));
        QCOMPARE(editInfo.option, 10);
        const Call& choose = boxes_->calls[2];
        QCOMPARE(choose.operation, Call::Choose);
        QCOMPARE(choose.text, QStringLiteral("Który?\r\n"));
        QCOMPARE(choose.buttons, (QStringList{"Nowy", "Wczytaj", "Anuluj"}));
        QCOMPARE(boxes_->calls[3].buttons, (QStringList{"&TAK", "&NIE", ""}));
    }

    void addInfoCollects_data() {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("collected");
        QTest::addColumn<bool>("isMessage");

        QTest::newRow("nothing") << QStringList{} << "" << false;
        QTest::newRow("one, trimmed") << QStringList{"  Brak PESEL \r\n"} << "Brak PESEL" << true;
        QTest::newRow("two") << QStringList{"Pierwszy", "\tDrugi "} << "Pierwszy\nDrugi" << true;
        QTest::newRow("three") << QStringList{"a", "b", "c"} << "a\nb\nc" << true;
        QTest::newRow("inner line ends kept")
            << QStringList{" a\r\nb ", "c"} << "a\r\nb\nc" << true;
        QTest::newRow("blank") << QStringList{" \r\n\t "} << "" << false;
        QTest::newRow("blanks only") << QStringList{" ", "\n", ""} << "" << false;
        QTest::newRow("blank first") << QStringList{"  ", "b"} << "b" << true;
        QTest::newRow("blank between") << QStringList{"a", " ", "c"} << "a\n\nc" << true;
    }

    void addInfoCollects() {
        QFETCH(QStringList, added);
        QFETCH(QString, collected);
        QFETCH(bool, isMessage);

        TKVBMessage message;
        for (const QString& text : added)
            message.AddInfo(text);
        QCOMPARE(message.IsMessage(), isMessage);
        QCOMPARE(collectedOf(message), collected);
    }

    void allTwinsShowCollectedAndEmptyIt_data() {
        QTest::addColumn<int>("twin");
        QTest::addColumn<int>("operation");

        QTest::newRow("ShowInfoALL") << 0 << int(Call::Info);
        QTest::newRow("ShowEditInfoALL") << 1 << int(Call::Info);
        QTest::newRow("ShowChooseALL") << 2 << int(Call::Choose);
    }

    void allTwinsShowCollectedAndEmptyIt() {
        QFETCH(int, twin);
        QFETCH(int, operation);

        TKVBMessage message;
        message.AddInfo(QStringLiteral("Brak NIP"));
        message.AddInfo(QStringLiteral("Brak PESEL"));
        boxes_->answers = {2};
        const QString caption = QStringLiteral("Informacja");
        const QString text = QStringLiteral("Popraw dane.");
        switch (twin) {
        case 0:
            message.ShowInfoALL(caption, text, QStringLiteral("!"), 0);
            break;
        case 1:
            message.ShowEditInfoALL(caption, text, QStringLiteral("!"), 0);
            break;
        case 2:
            QCOMPARE(message.ShowChooseALL(caption, text, QStringLiteral("&TAK"),
                                           QStringLiteral("&NIE"), QString()),
                     2);
            break;
        }

        QCOMPARE(boxes_->calls.size(), 1);
        QCOMPARE(int(boxes_->calls[0].operation), operation);
        QCOMPARE(boxes_->calls[0].caption, caption);
        QCOMPARE(boxes_->calls[0].text, QStringLiteral("Brak NIP\nBrak PESEL\nPopraw dane."));
        QVERIFY(!message.IsMessage());
        QCOMPARE(collectedOf(message), QString());
    }

    void exceptionHandlerShowsError_data() {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("option");

        QTest::newRow("date edit")
            << std::make_exception_ptr(DateEditError())
            << "Błędnie wprowadzona data.\n\rNaciśnij ESC aby przywrócić poprzednią." << 10;
        QTest::newRow("conversion")
            << std::make_exception_ptr(ConvertError("„1.5” nie jest liczbą."))
            << "Błędnie wprowadzona wartość.\n\r„1.5” nie jest liczbą." << 10;
        QTest::newRow("other") << std::make_exception_ptr(std::runtime_error(
                                      "Nie można zapisać pliku /tmp/a.ini: brak miejsca na dysku."))
                               << "Nie można zapisać pliku /tmp/a.ini: brak miejsca na dysku." << 0;
        QTest::newRow("other, Polish message")
            << std::make_exception_ptr(std::out_of_range("Zły numer załącznika"))
            << "Zły numer załącznika" << 0;
        QTest::newRow("not a std::exception")
            << std::make_exception_ptr(42) << "Nieznany błąd." << 0;
    }

    void exceptionHandlerShowsError() {
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, text);
        QFETCH(int, option);

        TKVBMessage message;
        message.handleException(error);

        QCOMPARE(boxes_->calls.size(), 1);
        const Call& call = boxes_->calls[0];
        QCOMPARE(call.operation, Call::Info);
        QCOMPARE(call.caption, ErrorCaption);
        QCOMPARE(call.text, text);
        QCOMPARE(call.kind, QStringLiteral("!"));
        QCOMPARE(call.option, option);
    }

    void creatingInstallsExceptionHandler() {
        {
            TKVBMessage message;
            QCOMPARE(VelunorApplication::exceptionHandler(), &message);
        }
        QCOMPARE(VelunorApplication::exceptionHandler(), nullptr);
    }

    void exceptionFromEventHandlerIsShown() {
        ThrowingWidget widget;
        widget.show();
        QTest::mouseClick(&widget, Qt::LeftButton);
        QCOMPARE(boxes_->calls.size(), 1);
        QCOMPARE(boxes_->calls[0].caption, ErrorCaption);
        QCOMPARE(boxes_->calls[0].text,
                 QStringLiteral(
                     "Błędnie wprowadzona wartość.\n\r'12a' is not a valid floating point value"));
        QCOMPARE(boxes_->calls[0].option, 10);

        QTest::mouseClick(&widget, Qt::LeftButton);
        QCOMPARE(widget.clicks, 1);

        // Thrown from a queued call inside a running event loop: the loop goes on.
        QEventLoop loop;
        QTimer::singleShot(0, &widget, [] { throw std::runtime_error("Plik jest uszkodzony"); });
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(boxes_->calls.size(), 2);
        QCOMPARE(boxes_->calls[1].text, QStringLiteral("Plik jest uszkodzony"));
        QCOMPARE(boxes_->calls[1].option, 0);
    }
};

int main(int argc, char** argv) {
    VelunorApplication app(argc, argv);
    TestKVBMessage test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestKVBMessage.moc"
