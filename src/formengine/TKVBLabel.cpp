#include "formengine/TKVBLabel.h"

#include "formengine/TKVBBand.h"

const PropertyList& TKVBLabel::Properties() const {
    static const PropertyList list = Concat(
        Concat(TKVBControl::Properties(),
               {
                   Published("Alignment", &TKVBLabel::Alignment),
                   Published("AutoSize", &TKVBLabel::AutoSize),
                   Published("Caption", &TKVBLabel::Caption),
                   Published("Color", &TKVBLabel::Color),
                   Published("Enabled", &TKVBLabel::Enabled),
                   Published<TKVBLabel>(
                       "Escapement",
                       [](const TKVBLabel& c) { return PropertyValue::Integer(c.Escapement()); },
                       [](TKVBLabel& c, const PropertyValue& v) { c.setEscapement(ToInt(v)); }),
               }),
        Concat(FontProperties<TKVBLabel>(), {
                                                Published("Transparent", &TKVBLabel::Transparent),
                                                Published("WordWrap", &TKVBLabel::WordWrap),
                                            }));
    return list;
}

void TKVBLabel::setEscapement(int degrees) {
    escapement_ = degrees % 360;
    if (escapement_ < 0)
        escapement_ += 360;
}

void TKVBLabel::PlaceIn(TKVBComponent* container) {
    TKVBControl::PlaceIn(container);
    takeParentFont();
}

const TKVBFont& TKVBLabel::parentsFont() const {
    return Parent().Font();
}
