#include "formengine/TKVBShape.h"

TKVBShape::TKVBShape() {
    Height = 65;
}

const PropertyList& TKVBShape::Properties() const {
    using S = TKVBShape;
    static const PropertyList list = Concat(
        TKVBControl::Properties(),
        {
            Published<S>(
                "Brush.Color", [](const S& c) { return FromColor(c.Brush.Color); },
                [](S& c, const PropertyValue& v) { c.Brush.Color = ToColor(v); }),
            Published<S>(
                "Brush.Style", [](const S& c) { return FromEnum(c.Brush.Style); },
                [](S& c, const PropertyValue& v) { c.Brush.Style = ToEnum<TBrushStyle>(v); }),
            Published<S>(
                "Pen.Color", [](const S& c) { return FromColor(c.Pen.Color); },
                [](S& c, const PropertyValue& v) { c.Pen.Color = ToColor(v); }),
            Published<S>(
                "Pen.Style", [](const S& c) { return FromEnum(c.Pen.Style); },
                [](S& c, const PropertyValue& v) { c.Pen.Style = ToEnum<TPenStyle>(v); }),
            Published<S>(
                "Pen.Width", [](const S& c) { return PropertyValue::Integer(c.Pen.Width); },
                [](S& c, const PropertyValue& v) { c.Pen.Width = ToInt(v); }),
            Published("Shape", &S::Shape),
        });
    return list;
}
