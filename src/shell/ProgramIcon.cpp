#include "shell/ProgramIcon.h"

#include <QPainter>
#include <QPixmap>

namespace {

QPixmap drawn(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x10, 0x2a, 0x5c));
    painter.drawRoundedRect(QRectF(0, 0, size, size), size / 8.0, size / 8.0);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(size * 2 / 3);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size * 3 / 4), Qt::AlignCenter, QStringLiteral("V"));
    font.setPixelSize(std::max(6, size / 4));
    painter.setFont(font);
    painter.setPen(QColor(0xe0, 0x30, 0x30));
    painter.drawText(QRect(0, size * 2 / 3, size, size / 3), Qt::AlignCenter,
                     QStringLiteral("2006"));
    return pixmap;
}

} // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(drawn(size));
    return icon;
}
