#pragma once

#include "formengine/KVBCanvas.h"

#include <QSize>
#include <QSizeF>

#include <vector>

class QPainter;
class QRectF;

// A page picture: what the renderer drew onto a page of the given size in pixels, kept to be
// drawn again, stretched, onto any painter. Its canvas is open from creation until finish().
class TDrawMetaFile : public KVBCanvas {
public:
    TDrawMetaFile(int width, int height)
        : size_(width, height) {}

    void draw(DrawCommand command) override;
    // Text is measured as the screen measures it: a picture is a page at 96 pixels per inch.
    QPaintDevice* metricsDevice() const override { return nullptr; }

    // Closes the canvas; later drawing is ignored.
    void finish() { open_ = false; }
    bool isOpen() const { return open_; }

    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    // The page's size on paper: a picture has 96 pixels to the inch.
    QSizeF sizeMM() const { return QSizeF(size_) * 25.4 / 96.0; }
    const std::vector<DrawCommand>& commands() const { return commands_; }

    // Draws the picture stretched over the target; nothing outside the target is touched, so
    // what ran past the page's edge stays cut off.
    void play(QPainter& painter, const QRectF& target) const;

private:
    QSize size_;
    std::vector<DrawCommand> commands_;
    bool open_ = true;
};
