#include "formengine/FontOwner.h"

PropertyValue FontPartValue(const TKVBFont& font, std::string_view part) {
    if (part == "Charset")
        return FromCharset(font.Charset);
    if (part == "Color")
        return FromColor(font.Color);
    if (part == "Height")
        return PropertyValue::Integer(font.Height);
    if (part == "Name")
        return PropertyValue::String(font.Name);
    return FromFontStyles(font.Style);
}

void SetFontPart(TKVBFont& font, std::string_view part, const PropertyValue& value) {
    if (part == "Charset")
        font.Charset = ToCharset(value);
    else if (part == "Color")
        font.Color = ToColor(value);
    else if (part == "Height")
        font.Height = ToInt(value);
    else if (part == "Name")
        font.Name = ToText(value);
    else
        font.Style = ToFontStyles(value);
}

void FontOwner::setFont(TKVBFont font) {
    font_ = std::move(font);
    parentFont_ = false;
}

void FontOwner::setParentFont(bool on) {
    parentFont_ = on;
    takeParentFont();
}

void FontOwner::takeParentFont() {
    if (parentFont_)
        font_ = parentsFont();
}
