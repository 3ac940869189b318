#include "formengine/TDrawMetaFile.h"

#include "formengine/PainterCanvas.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

bool Inks(const QColor& color) {
    return color.alpha() > 0 && color != QColor(Qt::white);
}

QRectF InkOf(const FillCommand& c) {
    return Inks(c.color) ? QRectF(c.rect) : QRectF();
}

QRectF InkOf(const TextCommand& c) {
    if (c.text.trimmed().isEmpty() || !Inks(c.color))
        return {};
    const QRectF laid = QFontMetricsF(c.font).boundingRect(QRectF(c.rect), c.flags, c.text);
    return laid.intersected(QRectF(c.rect));
}

QRectF InkOf(const RotatedTextCommand& c) {
    return c.text.trimmed().isEmpty() ? QRectF() : QRectF(c.clip);
}

QRectF InkOf(const ShapeCommand& c) {
    const bool outlined = c.pen.style() != Qt::NoPen && Inks(c.pen.color());
    const bool filled = c.brush.style() != Qt::NoBrush && Inks(c.brush.color());
    return outlined || filled ? QRectF(c.rect) : QRectF();
}

QRectF InkOf(const CheckBoxCommand& c) {
    return QRectF(c.rect);
}

QRectF InkOf(const ImageCommand& c) {
    return QRectF(c.rect);
}

} // namespace

void TDrawMetaFile::draw(DrawCommand command) {
    if (open_)
        commands_.push_back(std::move(command));
}

QRectF TDrawMetaFile::inkBounds() const {
    QRectF ink;
    for (const auto& command : commands_) {
        const QRectF r = std::visit([](const auto& c) { return InkOf(c); }, command);
        if (!r.isEmpty())
            ink = ink.isEmpty() ? r : ink.united(r);
    }
    return ink.intersected(QRectF(QPointF(), QSizeF(size_)));
}

void TDrawMetaFile::play(QPainter& painter, const QRectF& target) const {
    if (size_.isEmpty())
        return;
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.scale(target.width() / size_.width(), target.height() / size_.height());
    PainterCanvas canvas(painter);
    for (const auto& command : commands_)
        canvas.draw(command);
    painter.restore();
}
