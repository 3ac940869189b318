#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The code page of the set files. The five bytes that Windows-1250 leaves undefined map to
// the C1 controls of the same number, so every byte sequence decodes and encodes back unchanged.
namespace Windows1250 {

// True when every byte is below 0x80: such text is spelt alike in both encodings.
bool isAscii(std::string_view text);

std::string toUtf8(std::string_view bytes);

// The Windows-1250 bytes of a UTF-8 text, or nothing when the text holds a character the code
// page cannot hold (or is not valid UTF-8); then `offending` receives that character as UTF-8.
std::optional<std::string> fromUtf8(std::string_view utf8, std::string* offending = nullptr);

// Lower case for comparing section and key names, Polish letters included.
std::string foldCase(std::string_view bytes);

namespace detail {

constexpr unsigned char foldByte(unsigned char b) {
    if (b >= 'A' && b <= 'Z')
        return b + 0x20;
    switch (b) {
    case 0x8A:
    case 0x8C:
    case 0x8D:
    case 0x8E:
    case 0x8F:
        return b + 0x10;
    case 0xA3:
        return 0xB3;
    case 0xA5:
        return 0xB9;
    case 0xAA:
        return 0xBA;
    case 0xAF:
        return 0xBF;
    case 0xBC:
        return 0xBE;
    default:
        break;
    }
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7)
        return b + 0x20;
    return b;
}

constexpr auto kFolded = [] {
    std::array<char, 256> folded{};
    for (int b = 0; b < 256; ++b)
        folded[b] = static_cast<char>(foldByte(static_cast<unsigned char>(b)));
    return folded;
}();

} // namespace detail

// Inline: every look-up of a key folds it byte by byte.
inline char foldCase(char byte) {
    return detail::kFolded[static_cast<unsigned char>(byte)];
}

// Equal in lower case, without making the lower-case copies.
inline bool equalFolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldCase(a[i]) != foldCase(b[i]))
            return false;
    return true;
}

} // namespace Windows1250
