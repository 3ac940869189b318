#pragma once

#include "formengine/KVBTypes.h"
#include "text/TextForms.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// One value of the component text form: 12, 'tekst', True, kvb_Detail, [fsBold], {0A1B}.
struct PropertyValue {
    enum class Kind { Integer, String, Identifier, Set, Binary };

    Kind kind = Kind::Integer;
    long long integer = 0;
    std::string text;               // String (UTF-8), Identifier, Binary (the bytes)
    std::vector<std::string> items; // Set

    static PropertyValue Integer(long long value);
    static PropertyValue String(std::string value);
    static PropertyValue Identifier(std::string value);
    static PropertyValue Set(std::vector<std::string> items);
    static PropertyValue Binary(std::string bytes);

    bool operator==(const PropertyValue&) const = default;
};

// A value that does not suit its property; the reader adds the line.
class PropertyValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Conversions between property values and the property types; each throws PropertyValueError
// for a value of the wrong kind.
int ToInt(const PropertyValue& value);
bool ToBool(const PropertyValue& value);
std::string ToText(const PropertyValue& value);
std::string ToBytes(const PropertyValue& value);
std::string ToIdentifier(const PropertyValue& value);
TColor ToColor(const PropertyValue& value);
TCursor ToCursor(const PropertyValue& value);
TFontStyles ToFontStyles(const PropertyValue& value);
int ToCharset(const PropertyValue& value);

PropertyValue FromBool(bool value);
PropertyValue FromColor(TColor color);
PropertyValue FromCursor(TCursor cursor);
PropertyValue FromFontStyles(TFontStyles styles);
PropertyValue FromCharset(int charset);

[[noreturn]] void ThrowEnumError(std::string_view identifier);

template <class E> E ToEnum(const PropertyValue& value) {
    const std::string identifier = ToIdentifier(value);
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (SameText(names[i], identifier))
            return E(i);
    ThrowEnumError(identifier);
}

template <class E> PropertyValue FromEnum(E value) {
    return PropertyValue::Identifier(std::string(EnumNames<E>::names[std::size_t(value)]));
}
