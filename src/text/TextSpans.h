#pragma once

#include <string>
#include <string_view>

// While the key occurs in the text, removes the stretch from its first occurrence up to and
// including the first terminator after it (to the end of the text when none follows).
std::string RemoveSpans(std::string_view key, std::string_view text, std::string_view terminator);
// The text after the start key up to the first end key after it (or to the end); the whole
// text when the start key does not occur.
std::string TextBetween(std::string_view startKey, std::string_view text, std::string_view endKey);
