#pragma once

#include "formengine/PropertyInfo.h"
#include "formengine/TKVBComponent.h"

#include <array>
#include <string_view>

// The parts of a font in the component text form ("Font." + part).
constexpr std::array<std::string_view, 5> FontParts = {"Charset", "Color", "Height", "Name",
                                                       "Style"};
PropertyValue FontPartValue(const TKVBFont& font, std::string_view part);
// Throws PropertyValueError for a value that does not suit the part.
void SetFontPart(TKVBFont& font, std::string_view part, const PropertyValue& value);

// A component with a Font that it may take from the object it lies in (ParentFont).
class FontOwner {
public:
    virtual ~FontOwner() = default;

    const TKVBFont& Font() const { return font_; }
    // A font of its own: ParentFont goes off.
    void setFont(TKVBFont font);
    bool ParentFont() const { return parentFont_; }
    // Switching ParentFont on takes the parent's font at once.
    void setParentFont(bool on);

protected:
    virtual const TKVBFont& parentsFont() const = 0;
    // Called once the component has its place.
    void takeParentFont();

private:
    TKVBFont font_;
    bool parentFont_ = true;
};

// The Font parts (written only without ParentFont, and then all of them), then ParentFont.
template <class C> PropertyList FontProperties() {
    PropertyList list;
    for (const std::string_view part : FontParts) {
        PropertyInfo info = Published<C>(
            "Font." + std::string(part),
            [part](const C& c) { return FontPartValue(c.Font(), part); },
            [part](C& c, const PropertyValue& v) {
                TKVBFont font = c.Font();
                SetFontPart(font, part, v);
                c.setFont(font);
            });
        info.stored = [](const TKVBComponent& c) { return !static_cast<const C&>(c).ParentFont(); };
        list.push_back(std::move(info));
    }
    list.push_back(Published<C>(
        "ParentFont", [](const C& c) { return FromBool(c.ParentFont()); },
        [](C& c, const PropertyValue& v) { c.setParentFont(ToBool(v)); }));
    return list;
}
