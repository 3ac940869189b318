#include "formengine/PropertyValue.h"

#include "formengine/KVBColors.h"

#include <array>
#include <limits>

namespace {

struct NamedNumber {
    std::string_view name;
    int value;
};

constexpr std::array<NamedNumber, 23> kCursors = {{
    {"crDefault", 0},     {"crNone", -1},     {"crArrow", -2},      {"crCross", -3},
    {"crIBeam", -4},      {"crSizeNESW", -6}, {"crSizeNS", -7},     {"crSizeNWSE", -8},
    {"crSizeWE", -9},     {"crUpArrow", -10}, {"crHourGlass", -11}, {"crDrag", -12},
    {"crNoDrop", -13},    {"crHSplit", -14},  {"crVSplit", -15},    {"crMultiDrag", -16},
    {"crSQLWait", -17},   {"crNo", -18},      {"crAppStart", -19},  {"crHelp", -20},
    {"crHandPoint", -21}, {"crSizeAll", -22}, {"crSize", -22},
}};

constexpr std::array<NamedNumber, 19> kCharsets = {{
    {"ANSI_CHARSET", 0},      {"DEFAULT_CHARSET", 1},    {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},      {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},   {"GB2312_CHARSET", 134},   {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},   {"TURKISH_CHARSET", 162},  {"VIETNAMESE_CHARSET", 163},
    {"HEBREW_CHARSET", 177},  {"ARABIC_CHARSET", 178},   {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222},     {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
}};

template <std::size_t N>
int NamedOrInteger(const std::array<NamedNumber, N>& table, const PropertyValue& value) {
    if (value.kind == PropertyValue::Kind::Integer)
        return ToInt(value);
    const std::string identifier = ToIdentifier(value);
    for (const auto& entry : table)
        if (SameText(entry.name, identifier))
            return entry.value;
    ThrowEnumError(identifier);
}

template <std::size_t N>
PropertyValue NameOrInteger(const std::array<NamedNumber, N>& table, int number) {
    for (const auto& entry : table)
        if (entry.value == number)
            return PropertyValue::Identifier(std::string(entry.name));
    return PropertyValue::Integer(number);
}

constexpr std::array<std::string_view, 4> kFontStyles = {"fsBold", "fsItalic", "fsUnderline",
                                                         "fsStrikeOut"};

} // namespace

PropertyValue PropertyValue::Integer(long long value) {
    return {Kind::Integer, value, {}, {}};
}

PropertyValue PropertyValue::String(std::string value) {
    return {Kind::String, 0, std::move(value), {}};
}

PropertyValue PropertyValue::Identifier(std::string value) {
    return {Kind::Identifier, 0, std::move(value), {}};
}

PropertyValue PropertyValue::Set(std::vector<std::string> items) {
    return {Kind::Set, 0, {}, std::move(items)};
}

PropertyValue PropertyValue::Binary(std::string bytes) {
    return {Kind::Binary, 0, std::move(bytes), {}};
}

int ToInt(const PropertyValue& value) {
    if (value.kind != PropertyValue::Kind::Integer)
        throw PropertyValueError("oczekiwano liczby całkowitej");
    if (value.integer < std::numeric_limits<int>::min() ||
        value.integer > std::numeric_limits<int>::max())
        throw PropertyValueError("liczba poza zakresem");
    return int(value.integer);
}

bool ToBool(const PropertyValue& value) {
    if (value.kind == PropertyValue::Kind::Identifier) {
        if (SameText(value.text, "True"))
            return true;
        if (SameText(value.text, "False"))
            return false;
    }
    throw PropertyValueError("oczekiwano True lub False");
}

std::string ToText(const PropertyValue& value) {
    if (value.kind != PropertyValue::Kind::String)
        throw PropertyValueError("oczekiwano tekstu w apostrofach");
    return value.text;
}

std::string ToBytes(const PropertyValue& value) {
    if (value.kind != PropertyValue::Kind::Binary)
        throw PropertyValueError("oczekiwano danych w nawiasach {}");
    return value.text;
}

std::string ToIdentifier(const PropertyValue& value) {
    if (value.kind != PropertyValue::Kind::Identifier)
        throw PropertyValueError("oczekiwano nazwy");
    return value.text;
}

void ThrowEnumError(std::string_view identifier) {
    throw PropertyValueError("nieznana wartość „" + std::string(identifier) + "”");
}

TColor ToColor(const PropertyValue& value) {
    if (value.kind == PropertyValue::Kind::Integer)
        return TColor(std::int32_t(ToInt(value)));
    const std::string identifier = ToIdentifier(value);
    if (const auto color = ColorFromName(identifier))
        return *color;
    ThrowEnumError(identifier);
}

PropertyValue FromColor(TColor color) {
    if (const auto name = ColorName(color))
        return PropertyValue::Identifier(std::string(*name));
    return PropertyValue::Integer(std::int32_t(color));
}

TCursor ToCursor(const PropertyValue& value) {
    return TCursor(NamedOrInteger(kCursors, value));
}

PropertyValue FromCursor(TCursor cursor) {
    return NameOrInteger(kCursors, int(cursor));
}

int ToCharset(const PropertyValue& value) {
    return NamedOrInteger(kCharsets, value);
}

PropertyValue FromCharset(int charset) {
    return NameOrInteger(kCharsets, charset);
}

PropertyValue FromBool(bool value) {
    return PropertyValue::Identifier(value ? "True" : "False");
}

TFontStyles ToFontStyles(const PropertyValue& value) {
    if (value.kind != PropertyValue::Kind::Set)
        throw PropertyValueError("oczekiwano zbioru w nawiasach []");
    TFontStyles styles;
    bool* flags[] = {&styles.fsBold, &styles.fsItalic, &styles.fsUnderline, &styles.fsStrikeOut};
    for (const auto& item : value.items) {
        std::size_t i = 0;
        while (i < kFontStyles.size() && !SameText(kFontStyles[i], item))
            ++i;
        if (i == kFontStyles.size())
            ThrowEnumError(item);
        *flags[i] = true;
    }
    return styles;
}

PropertyValue FromFontStyles(TFontStyles styles) {
    const bool flags[] = {styles.fsBold, styles.fsItalic, styles.fsUnderline, styles.fsStrikeOut};
    std::vector<std::string> items;
    for (std::size_t i = 0; i < kFontStyles.size(); ++i)
        if (flags[i])
            items.emplace_back(kFontStyles[i]);
    return PropertyValue::Set(std::move(items));
}
