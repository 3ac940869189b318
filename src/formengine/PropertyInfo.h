#pragma once

#include "formengine/PropertyValue.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

class TKVBComponent;

// A published property: its name in the page descriptions and how to read and set it.
struct PropertyInfo {
    std::string name;
    std::function<PropertyValue(const TKVBComponent&)> get;
    std::function<void(TKVBComponent&, const PropertyValue&)> set;
    // When given, it alone decides whether the writer writes the property; otherwise the
    // property is written when it differs from its value in a new component.
    std::function<bool(const TKVBComponent&)> stored;
    // The value names another component of the form; it is set once the whole form is read.
    bool reference = false;
};

using PropertyList = std::vector<PropertyInfo>;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::names;
};

inline PropertyValue ValueOf(int value) {
    return PropertyValue::Integer(value);
}
inline PropertyValue ValueOf(bool value) {
    return FromBool(value);
}
inline PropertyValue ValueOf(const std::string& value) {
    return PropertyValue::String(value);
}
inline PropertyValue ValueOf(TColor value) {
    return FromColor(value);
}
inline PropertyValue ValueOf(TCursor value) {
    return FromCursor(value);
}
template <NamedEnum E> PropertyValue ValueOf(E value) {
    return FromEnum(value);
}

inline void Assign(const PropertyValue& value, int& target) {
    target = ToInt(value);
}
inline void Assign(const PropertyValue& value, bool& target) {
    target = ToBool(value);
}
inline void Assign(const PropertyValue& value, std::string& target) {
    target = ToText(value);
}
inline void Assign(const PropertyValue& value, TColor& target) {
    target = ToColor(value);
}
inline void Assign(const PropertyValue& value, TCursor& target) {
    target = ToCursor(value);
}
template <NamedEnum E> void Assign(const PropertyValue& value, E& target) {
    target = ToEnum<E>(value);
}

// A property kept in a public member of class C.
template <class C, class T> PropertyInfo Published(std::string name, T C::*member) {
    return {std::move(name),
            [member](const TKVBComponent& c) { return ValueOf(static_cast<const C&>(c).*member); },
            [member](TKVBComponent& c, const PropertyValue& v) {
                Assign(v, static_cast<C&>(c).*member);
            },
            {}};
}

// A property with its own getter and setter on class C.
template <class C, class Get, class Set>
PropertyInfo Published(std::string name, Get get, Set set) {
    return {std::move(name),
            [get](const TKVBComponent& c) { return get(static_cast<const C&>(c)); },
            [set](TKVBComponent& c, const PropertyValue& v) { set(static_cast<C&>(c), v); },
            {}};
}

inline PropertyInfo AlwaysStored(PropertyInfo info) {
    info.stored = [](const TKVBComponent&) { return true; };
    return info;
}

inline PropertyList Concat(PropertyList base, const PropertyList& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}
