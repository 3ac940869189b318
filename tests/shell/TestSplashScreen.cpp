#include "TempFolder.h"
#include "pages/ProgramState.h"
#include "shell/TSplashScreen.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Catches the addresses the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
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

    void showAndFadeIn(TSplashScreen& splash) {
        splash.show();
        QTRY_VERIFY(button(splash, "JvXPButton1")->isVisible());
    }

private slots:
    void fadesInSeventeenStepsEndingOnTheArtwork() {
        TSplashScreen splash;
        QCOMPARE(splash.size(), QSize(800, 600));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        int steps = 0;
        bool buttonsHiddenWhileFading = true;
        connect(&splash, &TSplashScreen::fadeStepShown, this, [&](int step) {
            QCOMPARE(step, steps);
            ++steps;
            for (const char* name : {"JvXPButton1", "JvXPButton2", "JvXPButton3", "JvXPButton4"})
                buttonsHiddenWhileFading =
                    buttonsHiddenWhileFading && !button(splash, name)->isVisible();
            if (step == 8) { // halfway: each byte is half of the artwork's
                const uchar t = splash.artwork().constScanLine(300)[1200];
                QCOMPARE(splash.canvas().constScanLine(300)[1200], uchar((8 * t) >> 4));
            }
        });
        showAndFadeIn(splash);
        QCOMPARE(steps, TSplashScreen::kFadeSteps);
        QVERIFY(buttonsHiddenWhileFading);
        QCOMPARE(splash.canvas(), splash.artwork());
        QCOMPARE(button(splash, "JvXPButton1")->text(), QStringLiteral("Uruchom\nprogram"));
        QCOMPARE(button(splash, "JvXPButton4")->text(),
                 QStringLiteral("    Wersja programu do zastosowań komercyjnych"));
    }

    void runButtonClosesWithResult1() {
        TSplashScreen splash;
        showAndFadeIn(splash);
        QTest::mouseClick(button(splash, "JvXPButton1"), Qt::LeftButton);
        QCOMPARE(splash.splashResult(), 1);
        QVERIFY(!splash.isVisible());
    }

    void updateButtonClosesWithResult2() {
        ProgramFolder = "/nonexistent-velunor/"; // starting the updater may fail: no matter
        TSplashScreen splash;
        showAndFadeIn(splash);
        QTest::mouseClick(button(splash, "JvXPButton2"), Qt::LeftButton);
        QCOMPARE(splash.splashResult(), 2);
        QVERIFY(!splash.isVisible());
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
        QTest::mouseClick(button(splash, "JvXPButton3"), Qt::LeftButton);
        QTest::mouseClick(button(splash, "JvXPButton4"), Qt::LeftButton);
        QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(100, 40));
        QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(700, 70));
        QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(400, 570));
        QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(300, 300)); // no area here
        QCOMPARE(urls.opened,
                 (QStringList{"https://producent.example/klik/403",
                              "https://producent.example/firmy", "http://gazeta.example",
                              "http://gazeta.example", "https://producent.example"}));
        QCOMPARE(splash.splashResult(), 0);
    }
};

QTEST_MAIN(TestSplashScreen)
#include "TestSplashScreen.moc"
