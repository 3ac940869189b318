/*
 * Checks the splash screen from its fade-in to the way each button ends it or leaves it open. Most
 * tests first wait in showAndFadeIn until the buttons appear, then click and read splashResult: 1
 * for running the program, 2 for the update, 0 while nothing was chosen. The updater and the
 * settings are looked for in ProgramFolder, which tests point to a temporary folder before the
 * splash is created. UrlCatcher and ScriptedDialogPresenter stand in for the browser and the
 * message boxes.
 */
#include "ScriptedDialogPresenter.h"
#include "TempFolder.h"
#include "session/ProgramState.h"
#include "shell/TSplashScreen.h"

#include <QDesktopServices>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Catches the addresses the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by its name, so "open" must stay a slot that takes a QUrl.
    UrlCatcher() {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // The handlers are registered for the whole process and point to this object, so they have to
    // go before it does.
    ~UrlCatcher() override {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QStringList opened;

public slots:
    void open(const QUrl& url) { opened.append(url.toString()); }
};

class TestSplashScreen : public QObject {
    Q_OBJECT

    QPushButton* button(TSplashScreen& splash, const char* name) {
        return splash.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Waits with the event loop running, as the buttons stay hidden during the fade. A click sent
    // earlier would find no visible button.
    void showAndFadeIn(TSplashScreen& splash) {
        splash.show();
        QTRY_VERIFY(button(splash, "StartButton")->isVisible());
    }

private slots:
    void fadesInSeventeenStepsEndingOnTheArtwork() {
        TSplashScreen splash;
        QCOMPARE(splash.size(), QSize(800, 600));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        int steps = 0;
        bool buttonsHiddenWhileFading = true;
        // The steps must arrive as 0, 1, 2 and so on without a gap or a repeat, because each
        // number is compared with the count of steps seen before it.
        connect(&splash, &TSplashScreen::fadeStepShown, this, [&](int step) {
            QCOMPARE(step, steps);
            ++steps;
            for (const char* name : {"StartButton", "CheckUpdateButton", "MakerServiceButton",
                                     "CommercialVersionButton"})
                buttonsHiddenWhileFading =
                    buttonsHiddenWhileFading && !button(splash, name)->isVisible();
            if (step == 8) { // halfway: each byte is half of the artwork's
                // One byte stands for the picture. The product is an int, so nothing is lost
                // before the shift: a byte of 200 gives 1600 >> 4 = 100, and 255 gives 2040 >> 4 =
                // 127.
                const uchar t = splash.artwork().constScanLine(300)[1200];
                QCOMPARE(splash.canvas().constScanLine(300)[1200], uchar((8 * t) >> 4));
            }
        });
        showAndFadeIn(splash);
        QCOMPARE(steps, TSplashScreen::kFadeSteps);
        QVERIFY(buttonsHiddenWhileFading);
        QCOMPARE(splash.canvas(), splash.artwork());
        QCOMPARE(button(splash, "StartButton")->text(), QStringLiteral("Uruchom\nprogram"));
        QCOMPARE(button(splash, "CommercialVersionButton")->text(),
                 QStringLiteral("    Wersja programu do zastosowań komercyjnych"));
    }

    void runButtonClosesWithResult1() {
        TSplashScreen splash;
        showAndFadeIn(splash);
        QTest::mouseClick(button(splash, "StartButton"), Qt::LeftButton);
        QCOMPARE(splash.splashResult(), 1);
        QVERIFY(!splash.isVisible());
    }

    void updateButtonClosesWithResult2() {
        TempFolder folder;
        WriteBytes(folder.file("velupd"), "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(QString::fromStdString(folder.file("velupd")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ProgramFolder = folder.path();
        TSplashScreen splash;
        showAndFadeIn(splash);
        QTest::mouseClick(button(splash, "CheckUpdateButton"), Qt::LeftButton);
        QCOMPARE(splash.splashResult(), 2);
        QVERIFY(!splash.isVisible());
    }

    void anUpdaterThatCannotStartIsReportedAndTheSplashStays() {
        auto& boxes = ScriptedDialogPresenter::install();
        // There is no such folder, so starting the updater fails. The scripted presenter records
        // the message instead of waiting for a user.
        ProgramFolder = "/nonexistent-velunor/";
        TSplashScreen splash;
        showAndFadeIn(splash);
        QTest::mouseClick(button(splash, "CheckUpdateButton"), Qt::LeftButton);
        QCOMPARE(boxes.calls.size(), 1);
        QVERIFY(boxes.calls[0].text.contains(QStringLiteral("Nie można uruchomić programu "
                                                            "aktualizacji")));
        QCOMPARE(splash.splashResult(), 0);
        QVERIFY(splash.isVisible());
        RestoreDefaultDialogPresenter();
    }

    // The addresses are the settings of velunor.ini beside the program.
    void buttonsAndPictureAreasOpenTheirPages() {
        TempFolder program;
        ProgramFolder = program.path();
        WriteBytes(program.file("velunor.ini"),
                   "[WWW]\r\nMakerSite=https://producent.example\r\nNewspaperSite=http://"
                   "gazeta.example\r\nCommercialPage=https://producent.example/firmy\r\n");
        UrlCatcher urls;
        TSplashScreen splash;
        showAndFadeIn(splash);
        QTest::mouseClick(button(splash, "MakerServiceButton"), Qt::LeftButton);
        QTest::mouseClick(button(splash, "CommercialVersionButton"), Qt::LeftButton);
        QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(100, 40));
        QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(700, 70));
        QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(400, 570));
        QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(300, 300)); // no area here
        // The order is that of the clicks. The service button adds /klik/403 to MakerSite, the two
        // upper areas share NewspaperSite, and the lower area opens MakerSite as it is. The last
        // click adds nothing.
        QCOMPARE(urls.opened,
                 (QStringList{"https://producent.example/klik/403",
                              "https://producent.example/firmy", "http://gazeta.example",
                              "http://gazeta.example", "https://producent.example"}));
        QCOMPARE(splash.splashResult(), 0);
    }
};

QTEST_MAIN(TestSplashScreen)
#include "TestSplashScreen.moc"
