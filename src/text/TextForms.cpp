#include "text/TextForms.h"

#include <algorithm>
#include <cctype>

namespace {

template <typename Drop> std::string_view trimmedBy(std::string_view text, Drop drop) {
    while (!text.empty() && drop(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && drop(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

template <typename Map> std::string mapped(std::string_view text, Map map) {
    std::string result(text);
    std::ranges::transform(result, result.begin(),
                           [&map](unsigned char c) { return static_cast<char>(map(c)); });
    return result;
}

} // namespace

std::string_view TrimmedView(std::string_view text) {
    return trimmedBy(text, [](unsigned char c) { return c <= ' '; });
}

std::string TrimText(std::string_view text) {
    return std::string(TrimmedView(text));
}

std::string_view TrimmedBlanks(std::string_view text) {
    return trimmedBy(text, [](unsigned char c) { return c == ' ' || c == '\t'; });
}

std::string LowerAscii(std::string_view text) {
    return mapped(text, [](unsigned char c) { return std::tolower(c); });
}

std::string UpperAscii(std::string_view text) {
    return mapped(text, [](unsigned char c) { return std::toupper(c); });
}

bool SameText(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool StartsWithSameText(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}
