#include "shell/TSplashScreen.h"

#include "shell/ProgramLaunch.h"
#include "shell/SplashArtwork.h"
#include "shell/WebPages.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>

namespace {

struct PictureArea {
    QRect rect;
    QString (*address)();
};

const PictureArea kPictureAreas[] = {
    {QRect(32, 3, 217, 75), &WebPages::newspaperSite},
    {QRect(560, 55, 240, 29), &WebPages::newspaperSite},
    {QRect(370, 552, 234, 44), &WebPages::makerSite},
};

} // namespace

TSplashScreen::TSplashScreen(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , artwork_(SplashArtwork())
    , canvas_(artwork_.size(), QImage::Format_RGB888) {
    setObjectName(QStringLiteral("SplashScreen"));
    setFixedSize(800, 600);
    setMouseTracking(true);
    canvas_.fill(Qt::black);
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    QPushButton* run =
        addButton("StartButton", QStringLiteral("Uruchom\r\nprogram"), QRect(600, 320, 180, 54));
    run->setDefault(true);
    connect(run, &QPushButton::clicked, this, [this] {
        splashResult_ = 1;
        accept();
    });
    connect(addButton("CheckUpdateButton", QStringLiteral("Sprawdź czy jest\r\n  nowsza wersja"),
                      QRect(600, 384, 180, 54)),
            &QPushButton::clicked, this, [this] {
                hide();
                if (!StartUpdater()) {
                    show();
                    return;
                }
                splashResult_ = 2;
                accept();
            });
    connect(addButton("MakerServiceButton", QStringLiteral("Serwis Velunor\r\n    w Kwelmar"),
                      QRect(600, 448, 180, 54)),
            &QPushButton::clicked, this, [] { WebPages::open(WebPages::makerPage("/klik/403")); });
    connect(addButton("CommercialVersionButton",
                      QStringLiteral("    Wersja programu do zastosowań komercyjnych"),
                      QRect(420, 512, 360, 32)),
            &QPushButton::clicked, this, [] { WebPages::open(WebPages::makerPage("/klik/406")); });
}

QPushButton* TSplashScreen::addButton(const char* name, const QString& caption,
                                      const QRect& place) {
    QString shown = caption;
    shown.remove(QLatin1Char('\r'));
    auto* button = new QPushButton(shown, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setCursor(Qt::PointingHandCursor);
    button->hide();
    buttons_.append(button);
    return button;
}

void TSplashScreen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!faded_) {
        faded_ = true;
        QTimer::singleShot(0, this, &TSplashScreen::fadeIn);
    }
}

// Every byte of the canvas goes from the start picture to the artwork in 17 steps of
// (i * T + (16 - i) * S) >> 4, so the last step shows the artwork exactly.
void TSplashScreen::fadeIn() {
    const QImage start = canvas_;
    const int rowBytes = canvas_.width() * 3;
    for (int step = 0; step < kFadeSteps; ++step) {
        for (int y = 0; y < canvas_.height(); ++y) {
            const uchar* s = start.constScanLine(y);
            const uchar* t = artwork_.constScanLine(y);
            uchar* c = canvas_.scanLine(y);
            for (int x = 0; x < rowBytes; ++x)
                c[x] = static_cast<uchar>((step * t[x] + (16 - step) * s[x]) >> 4);
        }
        repaint();
        emit fadeStepShown(step);
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    for (QPushButton* button : buttons_)
        button->show();
}

void TSplashScreen::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, canvas_);
}

QString TSplashScreen::pictureAreaAddress(const QPoint& point) const {
    for (const PictureArea& area : kPictureAreas)
        if (area.rect.contains(point))
            return area.address();
    return {};
}

void TSplashScreen::mousePressEvent(QMouseEvent* event) {
    const QString address = pictureAreaAddress(event->position().toPoint());
    if (!address.isEmpty())
        WebPages::open(address);
}

void TSplashScreen::mouseMoveEvent(QMouseEvent* event) {
    setCursor(pictureAreaAddress(event->position().toPoint()).isEmpty() ? Qt::ArrowCursor
                                                                        : Qt::PointingHandCursor);
}
