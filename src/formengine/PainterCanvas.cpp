#include "formengine/PainterCanvas.h"

#include <QPainter>

#include <algorithm>

namespace {

// The rectangle a pen of width p outlines so that the outline stays inside r, as frames are
// drawn: a 1-pixel frame covers the outermost pixels of r.
QRectF Outline(const QRect& r, const QPen& pen) {
    const qreal half = pen.style() == Qt::NoPen ? 0.0 : pen.widthF() / 2;
    return QRectF(r.x() + half, r.y() + half, r.width() - 2 * half, r.height() - 2 * half);
}

// Lines run along the top or left edge of r; a line of length n covers n pixels.
void HorizontalLine(QPainter& painter, const QRect& r) {
    const qreal y = r.y() + painter.pen().widthF() / 2;
    painter.drawLine(QPointF(r.x(), y), QPointF(r.x() + r.width(), y));
}

void VerticalLine(QPainter& painter, const QRect& r) {
    const qreal x = r.x() + painter.pen().widthF() / 2;
    painter.drawLine(QPointF(x, r.y()), QPointF(x, r.y() + r.height()));
}

// The largest square centred in r.
QRect CentredSquare(const QRect& r) {
    const int side = std::min(r.width(), r.height());
    return QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
}

} // namespace

void PainterCanvas::draw(DrawCommand command) {
    std::visit([this](const auto& c) { paint(c); }, command);
}

QPaintDevice* PainterCanvas::metricsDevice() const {
    return painter_.device();
}

void PainterCanvas::paint(const FillCommand& command) {
    painter_.fillRect(command.rect, command.color);
}

void PainterCanvas::paint(const TextCommand& command) {
    painter_.save();
    painter_.setFont(command.font);
    painter_.setPen(command.color);
    painter_.setClipRect(command.rect, Qt::IntersectClip);
    painter_.drawText(command.rect, command.flags, command.text);
    painter_.restore();
}

void PainterCanvas::paint(const RotatedTextCommand& command) {
    painter_.save();
    painter_.setFont(command.font);
    painter_.setPen(command.color);
    painter_.setClipRect(command.clip, Qt::IntersectClip);
    painter_.translate(command.origin);
    painter_.rotate(-command.angle);
    painter_.drawText(QRectF(0, 0, 1, 1),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextDontClip,
                      command.text);
    painter_.restore();
}

void PainterCanvas::paint(const ShapeCommand& command) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(command.pen);
    painter_.setBrush(command.brush);
    const QRect& r = command.rect;
    switch (command.shape) {
    case TKVBShapeType::stRectangle:
        if (r.width() > 1 && r.height() > 1)
            painter_.drawRect(Outline(r, command.pen));
        else if (r.width() <= 1)
            VerticalLine(painter_, r);
        else
            HorizontalLine(painter_, r);
        break;
    case TKVBShapeType::stSquare:
        painter_.drawRect(Outline(CentredSquare(r), command.pen));
        break;
    case TKVBShapeType::stRoundRect:
    case TKVBShapeType::stRoundSquare: {
        const QRect figure = command.shape == TKVBShapeType::stRoundSquare ? CentredSquare(r) : r;
        // The corners are ellipses a quarter of the smaller side across.
        const qreal radius = std::min(figure.width(), figure.height()) / 8.0;
        painter_.drawRoundedRect(Outline(figure, command.pen), radius, radius);
        break;
    }
    case TKVBShapeType::stEllipse:
        painter_.drawEllipse(Outline(r, command.pen));
        break;
    case TKVBShapeType::stCircle:
        painter_.drawEllipse(Outline(CentredSquare(r), command.pen));
        break;
    case TKVBShapeType::stLineH:
        HorizontalLine(painter_, r);
        break;
    case TKVBShapeType::stLineW:
        VerticalLine(painter_, r);
        break;
    }
    painter_.restore();
}

void PainterCanvas::paint(const CheckBoxCommand& command) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(command.color, command.lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    const QRectF square = Outline(CentredSquare(command.rect), pen);
    painter_.drawRect(square);
    if (command.ticked) {
        const qreal in = 2 * command.lineWidth;
        const QRectF cross = square.adjusted(in, in, -in, -in);
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.drawLine(cross.topLeft(), cross.bottomRight());
        painter_.drawLine(cross.bottomLeft(), cross.topRight());
    }
    painter_.restore();
}

void PainterCanvas::paint(const ImageCommand& command) {
    painter_.drawImage(command.rect, command.image);
}
