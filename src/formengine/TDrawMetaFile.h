#pragma once

#include "formengine/KVBCanvas.h"

#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <vector>

class QPainter;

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
    const std::vector<DrawCommand>& commands() const { return commands_; }
    // Where the picture puts ink on white paper, in its pixels: every visible text, frame,
    // filled box, check box and image; empty for a blank page.
    QRectF inkBounds() const;

    // Draws the picture stretched over the target; nothing outside the target is touched, so
    // what ran past the page's edge stays cut off.
    void play(QPainter& painter, const QRectF& target) const;

private:
    QSize size_;
    std::vector<DrawCommand> commands_;
    bool open_ = true;
};
