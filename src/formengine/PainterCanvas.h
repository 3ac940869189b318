#pragma once

#include "formengine/KVBCanvas.h"

class QPainter;

// The one painter of the engine: draws commands onto a QPainter, for the screen, the
// printer, PDF and the playback of page pictures.
class PainterCanvas : public KVBCanvas {
public:
    explicit PainterCanvas(QPainter& painter)
        : painter_(painter) {}

    void draw(DrawCommand command) override;
    QPaintDevice* metricsDevice() const override;

private:
    void paint(const FillCommand& command);
    void paint(const TextCommand& command);
    void paint(const RotatedTextCommand& command);
    void paint(const ShapeCommand& command);
    void paint(const CheckBoxCommand& command);
    void paint(const ImageCommand& command);

    QPainter& painter_;
};
