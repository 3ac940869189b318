// The update wizard on a real window, driven with mouse events, against a real HTTP server on
// 127.0.0.1.

#include "RarWriter.h"
#include "TempFolder.h"
#include "TestHttpServer.h"
#include "TestProgram.h"
#include "updater/FolderLock.h"
#include "updater/HttpClient.h"
#include "updater/TWizardForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

namespace fs = std::filesystem;

namespace {

using Response = TestHttpServer::Response;

constexpr int kSlowSize = 400000;

// Receives the addresses the wizard opens in a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;

public slots:
    void openUrl(const QUrl& url) { opened.append(url); }
};

// What a message box showed before a button of it was clicked.
struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Answers the next message boxes, in order, by clicking the button of the given caption.
class BoxAnswers {
public:
    explicit BoxAnswers(QStringList captions)
        : captions_(std::move(captions)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(10);
    }

    QList<ShownBox> shown;

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || captions_.isEmpty())
            return;
        ShownBox seen{box->windowTitle(), box->text(), box->icon(), {}};
        QAbstractButton* target = nullptr;
        for (auto* button : box->buttons()) {
            seen.buttons.append(button->text());
            if (button->text() == captions_.first())
                target = button;
        }
        shown.append(seen);
        captions_.removeFirst();
        if (target)
            QTest::mouseClick(target, Qt::LeftButton);
        else
            box->reject();
    }

    QStringList captions_;
    QTimer timer_;
};

// Runs an action once, from the event loop, as soon as a condition holds. The wizard waits for
// a transfer in an event loop of its own, so this is how a test acts while a transfer runs.
class WhenReady {
public:
    WhenReady(std::function<bool()> ready, std::function<void()> action)
        : ready_(std::move(ready))
        , action_(std::move(action)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (!ready_())
                return;
            timer_.stop();
            action_();
            done = true;
        });
        timer_.start(5);
    }

    bool done = false;

private:
    std::function<bool()> ready_;
    std::function<void()> action_;
    QTimer timer_;
};

QString plainText(const QString& markup) {
    QTextDocument document;
    document.setHtml(markup);
    return document.toPlainText();
}

} // namespace

class TestWizardForm : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestHttpServer> server;
    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<TWizardForm> form;

    UpdateSettings settings() const {
        UpdateSettings s;
        s.scriptHost = server->address();
        s.scriptPath = "/skrypt.php";
        s.user = "velunor";
        s.password = "Xq7zP";
        return s;
    }

    void open(bool checkAtOnce = false) {
        form = std::make_unique<TWizardForm>(folder->path(), settings(), checkAtOnce);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void serve(const std::string& name, const std::string& body) {
        server->serve("/pliki/" + name, Response{200, body});
    }

    QStringList visibleButtons() const {
        auto buttons = form->findChildren<QPushButton*>();
        buttons.removeIf([](auto* b) { return !b->isVisible(); });
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        QStringList captions;
        for (auto* button : buttons)
            captions.append(button->text());
        return captions;
    }

    void click(const QString& caption) {
        for (auto* button : form->findChildren<QPushButton*>()) {
            if (button->isVisible() && button->text() == caption) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        QFAIL(qPrintable("no button " + caption));
    }

    int page() const { return form->findChild<QStackedWidget*>()->currentIndex(); }
    QString label(const char* name) const { return form->findChild<QLabel*>(name)->text(); }
    QListWidget* logList() const { return form->findChild<QListWidget*>("log"); }
    QProgressBar* progressBar() const { return form->findChild<QProgressBar*>(); }

    QStringList logLines() const {
        QStringList lines;
        for (int i = 0; i < logList()->count(); ++i)
            lines.append(logList()->item(i)->text());
        return lines;
    }

    // The slow file of a test is arriving, after the log line of its request.
    bool receiving(const QString& lastLine) const {
        return logLines().last() == lastLine && progressBar()->maximum() == kSlowSize &&
               progressBar()->value() > 0;
    }

    bool finished() const { return visibleButtons() == QStringList{"< Wstecz", "Zakończ"}; }

private slots:
    void init() {
        server = std::make_unique<TestHttpServer>();
        folder = std::make_unique<TempFolder>();
        server->serve("/skrypt.php", Response{200, "KVB|" + server->address() + "|/pliki/|"});
    }

    void cleanup() {
        form.reset();
        server.reset();
        folder.reset();
    }

    void windowAndWelcomePage() {
        open();
        QCOMPARE(form->windowTitle(), QStringLiteral("Aktualizator programu Velunor"));
        QCOMPARE(form->size(), QSize(495, 358));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY((form->frameGeometry().center() - screen.center()).manhattanLength() < 40);
        QCOMPARE(page(), 0);
        QVERIFY(!form->findChild<QWidget*>("headerPanel")->isVisible());
        QStringList texts;
        for (auto* label : form->findChild<QStackedWidget*>()->widget(0)->findChildren<QLabel*>())
            texts.append(label->text());
        QVERIFY(texts.contains("Aktualizator programu Velunor"));
        QVERIFY(texts.contains("Program umożliwia sprawdzenie czy dostępna jest nowsza wersja "
                               "programu oraz umożliwia pobranie dostepnej aktualizacji."));
        QCOMPARE(visibleButtons(), (QStringList{"Dalej >", "Anuluj"}));
        const auto* pages = form->findChild<QStackedWidget*>();
        QCOMPARE(pages->widget(0)->palette().color(QPalette::Window),
                 form->palette().color(QPalette::Base));
        QCOMPARE(pages->widget(1)->palette().color(QPalette::Window),
                 form->palette().color(QPalette::Button));
        QCOMPARE(pages->widget(2)->palette().color(QPalette::Window),
                 form->palette().color(QPalette::Button));
    }

    void throughThePagesToACheckAndAnUpdate() {
        WriteBytes(folder->file("data041.dat"), "velmain;11\r\nwersja.ini;3\r\n");
        const std::string archive = StoredRar({{"_velmain", RunnableProgram("nowy")}});
        serve("data41.dat", "velmain;12;;velmain.rar\r\nwersja.ini;3\r\n");
        serve("velmain.rar", archive);
        open();

        click("Dalej >");
        QCOMPARE(page(), 1);
        QCOMPARE(label("header"), QStringLiteral("Proszę wybrać jedną z opcji"));
        QCOMPARE(label("description"), QString());
        QStringList body;
        for (auto* text : form->findChild<QStackedWidget*>()->widget(1)->findChildren<QLabel*>())
            body.append(plainText(text->text()));
        QCOMPARE(body, (QStringList{"Aby dokonać sprawdzenia czy wymagana jest aktualizacja "
                                    "wybierz opcję Sprawdź wersję.",
                                    "Aby kontynuować proces aktualizacji wybierz Dalej."}));
        QCOMPARE(visibleButtons(),
                 (QStringList{"Sprawdź wersję", "< Wstecz", "Dalej >", "Anuluj"}));
        auto* logo = form->findChild<QLabel*>("logo");
        for (auto* button : form->findChildren<QPushButton*>())
            QVERIFY(!button->isVisible() || logo->geometry().right() < button->geometry().left());
        click("< Wstecz");
        QCOMPARE(page(), 0);
        click("Dalej >");

        click("Sprawdź wersję");
        QCOMPARE(page(), 2);
        QCOMPARE(label("header"), QStringLiteral("Aktualizacja"));
        QCOMPARE(label("description"), QStringLiteral("Proszę czekać, trwa autoryzacja..."));
        QCOMPARE(visibleButtons(), QStringList{"Przerwij"});
        QTRY_VERIFY_WITH_TIMEOUT(finished(), 30000);
        QCOMPARE(logLines(), (QStringList{"Autoryzacja...", "Pobieranie danych ...",
                                          "Liczba plików do pobrania: 1",
                                          "Twój program wymaga aktualizacji...", "Koniec"}));
        QCOMPARE(label("header"), QStringLiteral("Sprawdzanie zakończone."));
        QCOMPARE(server->requests().at(0).body, "mail=&haslo=&test=1");
        QCOMPARE(logList()->currentRow(), 4);
        QVERIFY(logList()->item(4)->isSelected());
        QCOMPARE(logList()->font().family(), QStringLiteral("Arial"));
        QCOMPARE(logList()->palette().color(QPalette::Base), QColor(0, 0, 128));
        QCOMPARE(logList()->palette().color(QPalette::Text), QColor(Qt::white));

        click("< Wstecz");
        QCOMPARE(page(), 1);
        click("Dalej >");
        QTRY_VERIFY_WITH_TIMEOUT(finished(), 30000);
        QCOMPARE(logLines(), (QStringList{"Autoryzacja...", "Pobieranie danych ...",
                                          "Liczba plików do pobrania: 1", "Pobieram : 1/1 ...",
                                          "Sprawdzanie plików ...", "Aktualizacja ...",
                                          "Aktualizacja przebiegła prawidłowo", "Koniec"}));
        QCOMPARE(label("header"), QStringLiteral("Aktualizacja zakończona."));
        QCOMPARE(label("description"), QStringLiteral("Proszę czekać, trwa pobieranie plików..."));
        QCOMPARE(server->requests().back().body, "");
        QCOMPARE(progressBar()->maximum(), static_cast<int>(archive.size()));
        QCOMPARE(progressBar()->value(), static_cast<int>(archive.size()));
        QCOMPARE(ReadBytes(folder->file("velmain")), RunnableProgram("nowy"));
        QCOMPARE(ReadBytes(folder->file("data041.dat")), "velmain;12\r\nwersja.ini;3\r\n");
        QVERIFY(!fs::exists(folder->file("velmain.rar")));
    }

    void lastArgument01ChecksAtOnce() {
        WriteBytes(folder->file("data041.dat"), "velmain;11\r\n");
        serve("data41.dat", "velmain;12;;velmain.rar\r\n");
        open(true);
        QTRY_VERIFY_WITH_TIMEOUT(finished(), 30000);
        QCOMPARE(page(), 2);
        QCOMPARE(logLines(), (QStringList{"Autoryzacja...", "Pobieranie danych ...",
                                          "Liczba plików do pobrania: 1",
                                          "Twój program wymaga aktualizacji...", "Koniec"}));
        QCOMPARE(server->requests().at(0).body, "mail=&haslo=&test=1");
    }

    // Another update holds the program folder: the request says so and ends, asking nothing.
    void aSecondUpdateOfTheFolderEndsAtOnce() {
        const FolderLock otherUpdate(folder->path());
        open();
        click("Dalej >");
        click("Dalej >");
        QTRY_VERIFY_WITH_TIMEOUT(finished(), 30000);
        QCOMPARE(logLines(),
                 QStringList{"Aktualizacja programu jest już uruchomiona - poczekaj na jej "
                             "zakończenie"});
        QCOMPARE(label("header"), QStringLiteral("Aktualizacja przerwana."));
        QCOMPARE(visibleButtons(), (QStringList{"< Wstecz", "Zakończ"}));
        QVERIFY(server->requests().empty());
    }

    void aRefusedAnswerEndsTheRequest() {
        server->serve("/skrypt.php", Response{200, "BLOK"});
        open();
        click("Dalej >");
        click("Dalej >");
        QTRY_VERIFY_WITH_TIMEOUT(finished(), 30000);
        QCOMPARE(logLines(),
                 (QStringList{"Autoryzacja...", "Brak autoryzacji", "Wprowadź poprawne dane"}));
        QCOMPARE(label("header"), QStringLiteral("Aktualizacja przerwana."));
        QCOMPARE(label("description"), QString());
        QCOMPARE(server->requests().size(), std::size_t(1));
    }

    void przerwijEndsASlowTransfer_data() {
        QTest::addColumn<QString>("slowFile");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("version list")
            << "data41.dat"
            << QStringList{"Autoryzacja...", "Pobieranie danych ...", "Brak połączenia z serwerem",
                           "Proces aktualizacji przerwany"};
        QTest::newRow("archive") << "velmain.rar"
                                 << QStringList{"Autoryzacja...",
                                                "Pobieranie danych ...",
                                                "Liczba plików do pobrania: 1",
                                                "Pobieram : 1/1 ...",
                                                "Brak połączenia z serwerem",
                                                "Proces aktualizacji przerwany",
                                                "Operacja przerwana",
                                                "Aktualizacja przebiegła nieprawidłowo",
                                                "Koniec"};
    }

    void przerwijEndsASlowTransfer() {
        QFETCH(QString, slowFile);
        QFETCH(QStringList, log);
        WriteBytes(folder->file("data041.dat"), "velmain;11\r\n");
        serve("data41.dat", "velmain;12;;velmain.rar\r\n");
        const std::string slow = slowFile.toStdString();
        server->serve("/pliki/" + slow,
                      Response{200, std::string(kSlowSize, 'w'), true, std::string::npos, true});
        open();
        QString headerWhileReceiving;
        QStringList buttonsWhileReceiving;
        WhenReady abort(
            [&] { return receiving(log[log.indexOf("Brak połączenia z serwerem") - 1]); },
            [&] {
                headerWhileReceiving = label("header");
                buttonsWhileReceiving = visibleButtons();
                click("Przerwij");
            });
        click("Dalej >");
        click("Dalej >");

        QTRY_VERIFY_WITH_TIMEOUT(finished(), 30000);
        QVERIFY(abort.done);
        QVERIFY(headerWhileReceiving.startsWith("Aktualizacja.."));
        QCOMPARE(buttonsWhileReceiving, QStringList{"Przerwij"});
        QCOMPARE(logLines(), log);
        QCOMPARE(label("header"), QStringLiteral("Aktualizacja przerwana."));
        QCOMPARE(ReadBytes(folder->file("data041.dat")), "velmain;11\r\n");
        QVERIFY(!fs::exists(folder->file(slow)));
        for (const auto& entry : fs::directory_iterator(folder->path()))
            QVERIFY(!entry.path().filename().string().starts_with(".velupd."));
        QVERIFY(!fs::exists(folder->file("data41.dat")));
    }

    void theHeaderGrowsDotsWithEveryProgressEvent() {
        open();
        click("Dalej >");
        auto* client = form->findChild<HttpClient*>();
        QStringList headers;
        for (int i = 1; i <= 24; ++i) {
            emit client->progress(2400, i * 100, true);
            headers.append(label("header"));
        }
        QStringList expected;
        for (int dots :
             {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 0, 1, 2, 3, 4})
            expected.append("Aktualizacja" + QString(dots, '.'));
        QCOMPARE(headers, expected);
        QCOMPARE(progressBar()->maximum(), 2400);
        QCOMPARE(progressBar()->value(), 2400);
        emit client->progress(-1, 50, false);
        QCOMPARE(progressBar()->value(), 2400);
    }

    void closingAsksWhetherToStartVelmain_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("velmainPresent");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("boxes");
        QTest::newRow("Nie") << "&Nie" << true << false << 1;
        QTest::newRow("Tak") << "&Tak" << true << true << 1;
        QTest::newRow("Tak without velmain") << "&Tak" << false << false << 2;
    }

    void closingAsksWhetherToStartVelmain() {
        QFETCH(QString, answer);
        QFETCH(bool, velmainPresent);
        QFETCH(bool, started);
        QFETCH(int, boxes);
        if (velmainPresent) {
            WriteBytes(folder->file("velmain"), "#!/bin/sh\necho uruchomiony > started\n");
            fs::permissions(folder->file("velmain"), fs::perms(0755));
        }
        open();
        BoxAnswers answers({answer, "OK"});

        click("Anuluj");

        QTRY_VERIFY(!form->isVisible());
        QCOMPARE(answers.shown.size(), boxes);
        const auto& question = answers.shown[0];
        QCOMPARE(question.title, QStringLiteral("Aktualizator programu Velunor"));
        QCOMPARE(question.text, QStringLiteral("Czy uruchomić program ponownie?"));
        QCOMPARE(question.icon, QMessageBox::Information);
        QCOMPARE(question.buttons, (QStringList{"&Tak", "&Nie"}));
        if (boxes == 2)
            QCOMPARE(answers.shown[1].text, QString::fromStdString("Nie można uruchomić programu " +
                                                                   folder->file("velmain")));
        if (started)
            QTRY_COMPARE(ReadBytes(folder->file("started")), "uruchomiony\n");
        else
            QVERIFY(!fs::exists(folder->file("started")));
    }

    void closingDuringATransferWaitsForItsEnd() {
        serve("data41.dat", "velmain;12;;velmain.rar\r\n");
        server->serve("/pliki/velmain.rar",
                      Response{200, std::string(kSlowSize, 'w'), true, std::string::npos, true});
        open();
        BoxAnswers answers({"&Nie"});
        WhenReady closeWindow([this] { return receiving("Pobieram : 1/1 ..."); },
                              [this] { form->close(); });
        click("Dalej >");
        click("Dalej >");

        QTRY_VERIFY_WITH_TIMEOUT(!form->isVisible(), 30000);
        QVERIFY(closeWindow.done);
        QCOMPARE(
            logLines().mid(4),
            (QStringList{"Brak połączenia z serwerem", "Proces aktualizacji przerwany",
                         "Operacja przerwana", "Aktualizacja przebiegła nieprawidłowo", "Koniec"}));
        QCOMPARE(answers.shown.size(), 1);
    }

    void theLogoOpensTheMakersSite() {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("http", &catcher, "openUrl");
        open();
        auto* logo = form->findChild<QLabel*>("logo");
        QCOMPARE(logo->text(), QStringLiteral("www.velunor.pl"));
        QVERIFY(logo->font().bold());
        QTest::mouseClick(logo, Qt::LeftButton);
        QDesktopServices::unsetUrlHandler("http");
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl("http://www.velunor.pl")});
    }
};

QTEST_MAIN(TestWizardForm)
#include "TestWizardForm.moc"
