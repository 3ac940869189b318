#include "formengine/TKVBEditField.h"

const PropertyList& TKVBEditField::Properties() const {
    static const PropertyList list = Concat(
        TKVBField::Properties(),
        {
            Published("EditMask", &TKVBEditField::EditMask),
            Published("ShowHint", &TKVBEditField::ShowHint),
            Published("TagIndex", &TKVBEditField::TagIndex),
            Published("TagPop", &TKVBEditField::TagPop),
            Published<TKVBEditField>(
                "OnClick",
                [](const TKVBEditField& c) { return PropertyValue::Identifier(c.OnClick); },
                [](TKVBEditField& c, const PropertyValue& v) { c.OnClick = ToIdentifier(v); }),
        });
    return list;
}
