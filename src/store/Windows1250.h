#pragma once

#include <optional>
#include <string>
#include <string_view>

// The code page of the set files. The five bytes that Windows-1250 leaves undefined map to
// the C1 controls of the same number, so every byte sequence decodes and encodes back unchanged.
namespace Windows1250 {

std::string toUtf8(std::string_view bytes);

// The Windows-1250 bytes of a UTF-8 text, or nothing when the text holds a character the code
// page cannot hold (or is not valid UTF-8); then `offending` receives that character as UTF-8.
std::optional<std::string> fromUtf8(std::string_view utf8, std::string* offending = nullptr);

// Lower case for comparing section and key names, Polish letters included.
std::string foldCase(std::string_view bytes);

} // namespace Windows1250
