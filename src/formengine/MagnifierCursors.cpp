#include "formengine/MagnifierCursors.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kSize = 32;
constexpr QPoint kLensCentre(13, 13);
constexpr int kLensRadius = 11;

QImage MagnifierPicture(const QString& label) {
    QImage picture(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(22, 22), QPointF(29, 29));
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawEllipse(QPointF(kLensCentre), kLensRadius, kLensRadius);
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setPixelSize(label.size() > 2 ? 9 : 10);
    font.setBold(true);
    painter.setFont(font);
    const QRect lens(kLensCentre.x() - kLensRadius, kLensCentre.y() - kLensRadius, 2 * kLensRadius,
                     2 * kLensRadius);
    painter.drawText(lens, Qt::AlignCenter, label);
    return picture;
}

// Pictures rather than cursors are kept, as they may outlive the application.
QHash<QString, QImage> MakePictures() {
    QHash<QString, QImage> pictures;
    pictures.insert(QStringLiteral("LUPA"), MagnifierPicture(QStringLiteral("+")));
    for (const int zoom : {50, 75, 100, 150, 200})
        pictures.insert(QStringLiteral("LUPA%1").arg(zoom),
                        MagnifierPicture(QString::number(zoom)));
    return pictures;
}

} // namespace

QCursor MagnifierCursor(const QString& name) {
    static const QHash<QString, QImage> pictures = MakePictures();
    const auto found = pictures.find(name);
    if (found == pictures.end())
        return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(*found), kLensCentre.x(), kLensCentre.y());
}
