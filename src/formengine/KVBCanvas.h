#pragma once

#include "formengine/DrawCommand.h"

class QPaintDevice;

// Where drawing goes: straight onto a painter, or into a page picture.
class KVBCanvas {
public:
    virtual ~KVBCanvas() = default;
    virtual void draw(DrawCommand command) = 0;
    // The device whose font metrics text is measured with; null for the screen's.
    virtual QPaintDevice* metricsDevice() const = 0;
};
