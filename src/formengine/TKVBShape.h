#pragma once

#include "formengine/TKVBControl.h"

// A frame, box, rule, rounded shape, ellipse or circle. Pages draw every frame, grey box and
// rule as a stRectangle; a rule is one 1 pixel high or wide.
class TKVBShape : public TKVBControl {
public:
    TKVBShape();

    std::string_view ClassName() const override { return "TKVBShape"; }
    const PropertyList& Properties() const override;

    TKVBBrush Brush;
    TKVBPen Pen;
    TKVBShapeType Shape = TKVBShapeType::stRectangle;
};
