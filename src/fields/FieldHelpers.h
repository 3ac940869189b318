#pragma once

#include <string>
#include <string_view>

class Store;

// The helpers through which calculations, transfers and pages read and write the fields of a
// data set: the one they are given, or the open one (DataSetPath()).

// A set file and the store that holds its in-memory copy.
struct SetFile {
    Store& store;
    std::string path;
};

// The open set: the shared store and DataSetPath().
SetFile OpenSet();

// The field's text, or the default when the key is missing.
std::string ReadField(std::string_view field, std::string_view defaultText,
                      std::string_view section, const SetFile& set = OpenSet());
// The field read as a number: text that does not convert, empty text and a missing key give 0.
long double ReadFieldNumber(std::string_view field, std::string_view defaultText,
                            std::string_view section, const SetFile& set = OpenSet());
// Writes the text under the field's key; a new key is spelt in upper case (P6A).
void WriteField(std::string_view field, std::string_view text, std::string_view section,
                const SetFile& set = OpenSet());

// The key a field is stored under: its name in upper case (P6A).
std::string FieldKey(std::string_view field);

// The number the trimmed text spells with the decimal comma, or the default.
long double TextToNumber(std::string_view text, long double defaultNumber);
// Money results rounded twice: "%.2f" is first done as "%.3f", "%.1f" as "%.2f", "%.0f" as "%.1f".
std::string FormatRounded(std::string_view format, long double value);

// True when the section holds at least one key.
bool SectionExists(std::string_view section, const SetFile& set = OpenSet());
// Copies P<sourceFirst + i> to P<targetFirst + i> for i below the smaller count; in section
// PIT28a the positions from the fourth copied one on are numbered one higher. Unless `always`,
// nothing happens while the target section does not exist.
void CopyNumberedFields(bool always, std::string_view sourceSection, int sourceFirst, int countA,
                        int targetFirst, std::string_view targetSection, int countB);

// Mode '1': the text before the first `separator`; mode '2': the text after it; the whole text
// when the separator does not occur or the mode is another letter.
std::string SplitAt(std::string_view text, char separator, char mode);
