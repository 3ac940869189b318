#pragma once

#include <string>
#include <string_view>

// Trimming and ASCII letter case for names, keys and the program's own texts. The set file's
// section and key names, Polish letters included, fold through Windows1250::foldCase.

// The text without the blanks and control characters at both ends.
std::string_view TrimmedView(std::string_view text);
std::string TrimText(std::string_view text);
// The text without the spaces and tabs at both ends.
std::string_view TrimmedBlanks(std::string_view text);

std::string LowerAscii(std::string_view text);
std::string UpperAscii(std::string_view text);
// Equal without regard to (ASCII) letter case, as component, class, property and field names
// compare.
bool SameText(std::string_view a, std::string_view b);
bool StartsWithSameText(std::string_view text, std::string_view prefix);
