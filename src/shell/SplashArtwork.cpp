#include "shell/SplashArtwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

void drawBackground(QPainter& p) {
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(16, 42, 92));
    sky.setColorAt(0.65, QColor(32, 88, 160));
    sky.setColorAt(1, QColor(236, 242, 250));
    p.fillRect(0, 0, 800, 600, sky);
    QRadialGradient glow(620, 150, 260);
    glow.setColorAt(0, QColor(255, 255, 255, 70));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(0, 0, 800, 600, glow);
}

// A stylised tax form with a few filled positions.
void drawSheet(QPainter& p) {
    p.save();
    p.translate(520, 190);
    p.rotate(-6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(8, 8, 200, 270);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(150, 160, 175), 1));
    p.drawRect(0, 0, 200, 270);
    p.fillRect(12, 14, 176, 22, QColor(215, 215, 215));
    p.setPen(QColor(40, 40, 40));
    p.setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    p.drawText(QRect(12, 14, 176, 22), Qt::AlignCenter, QStringLiteral("PIT-37"));
    p.setFont(QFont(QStringLiteral("Arial"), 7));
    const char* const amounts[] = {"52 480,00", "6 119,92", "3 000,00", "3 120,00"};
    for (int row = 0; row < 4; ++row) {
        const int y = 52 + row * 44;
        p.setPen(QColor(120, 130, 145));
        p.drawRect(12, y, 176, 30);
        p.fillRect(13, y + 1, 60, 29, QColor(215, 215, 215));
        p.setPen(QColor(20, 60, 140));
        p.drawText(QRect(78, y, 104, 30), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromLatin1(amounts[row]));
    }
    p.restore();
}

void drawTitles(QPainter& p) {
    p.setPen(Qt::white);
    QFont title(QStringLiteral("Arial"), 54, QFont::Bold);
    p.setFont(title);
    p.drawText(QRect(48, 150, 460, 90), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Velunor 2006"));
    QFont subtitle(QStringLiteral("Arial"), 30, QFont::Bold);
    p.setFont(subtitle);
    p.setPen(QColor(255, 214, 90));
    p.drawText(QRect(52, 240, 460, 50), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("PIT 2006"));
    QFont line(QStringLiteral("Arial"), 13);
    p.setFont(line);
    p.setPen(QColor(225, 235, 250));
    p.drawText(QRect(54, 300, 440, 60), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Zeznania roczne za rok 2006: PIT-28, PIT-36, PIT-36L, PIT-37, "
                              "PIT-38, PIT-40 i załączniki"));
}

} // namespace

QImage SplashArtwork() {
    QImage image(800, 600, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawBackground(p);
    drawSheet(p);
    drawTitles(p);
    return image;
}
