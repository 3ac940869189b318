#include "formengine/TDrawMetaFile.h"

#include "formengine/PainterCanvas.h"

#include <QPainter>

void TDrawMetaFile::draw(DrawCommand command) {
    if (open_)
        commands_.push_back(std::move(command));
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
