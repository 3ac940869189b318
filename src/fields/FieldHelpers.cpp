/*
 * Gives the calculations and pages one way to read, write and convert the fields of a set. Reads
 * and writes go to the store named by the SetFile, with the path selecting the set inside it.
 * Numbers are kept as text, so ReadFieldNumber goes through ReadField and TextToNumber, and
 * results return through WriteField, which normalises the key.
 */
#include "fields/FieldHelpers.h"

#include "session/ProgramState.h"
#include "store/Store.h"
#include "text/NumberText.h"
#include "text/TextForms.h"

#include <algorithm>

namespace {

// In PIT28a one number is skipped after the third position: with first = 10, i = 2 gives P12 and i
// = 3 gives P14.
std::string numberedKey(std::string_view section, int first, int i) {
    return "P" + std::to_string(first + i + (section == "PIT28a" && i >= 3 ? 1 : 0));
}

} // namespace

SetFile OpenSet() {
    return {Store::instance(), DataSetPath()};
}

std::string ReadField(std::string_view field, std::string_view defaultText,
                      std::string_view section, const SetFile& set) {
    return set.store.readKey(set.path, section, field, defaultText);
}

long double ReadFieldNumber(std::string_view field, std::string_view defaultText,
                            std::string_view section, const SetFile& set) {
    return TextToNumber(ReadField(field, defaultText, section, set), 0);
}

void WriteField(std::string_view field, std::string_view text, std::string_view section,
                const SetFile& set) {
    set.store.writeKey(set.path, section, FieldKey(field), text);
}

std::string FieldKey(std::string_view field) {
    return UpperAscii(field);
}

long double TextToNumber(std::string_view text, long double defaultNumber) {
    const std::string_view t = TrimmedView(text);
    // Blank text and text that fails to parse both end in the default, so callers can't tell them
    // apart from the result.
    if (t.empty())
        return defaultNumber;
    return ParseNumber(t).value_or(defaultNumber);
}

std::string FormatRounded(std::string_view format, long double value) {
    std::string_view first = format;
    if (format == "%.2f")
        first = "%.3f";
    else if (format == "%.1f")
        first = "%.2f";
    else if (format == "%.0f")
        first = "%.1f";
    // Rounding goes through text with one more decimal, so 3.46 under "%.0f" becomes 3.5 and then
    // 4, where a single rounding would give 3. Other patterns are applied twice unchanged.
    const auto once = FormatWithPattern(first, value);
    // A pattern that can't be applied is returned as the result itself; this check also precedes
    // the unchecked dereference below.
    if (!once)
        return std::string(format);
    return *FormatWithPattern(format, TextToNumber(*once, 0));
}

bool SectionExists(std::string_view section, const SetFile& set) {
    return set.store.sectionExists(set.path, section);
}

void CopyNumberedFields(bool always, std::string_view sourceSection, int sourceFirst, int countA,
                        int targetFirst, std::string_view targetSection, int countB) {
    if (!always && !SectionExists(targetSection))
        return;
    // Each side applies its own section's numbering, so source and target numbers may drift apart
    // by one. A key missing in the source still writes the default text over the target.
    const int count = std::min(countA, countB);
    for (int i = 0; i < count; ++i)
        WriteField(numberedKey(targetSection, targetFirst, i),
                   ReadField(numberedKey(sourceSection, sourceFirst, i), "", sourceSection),
                   targetSection);
}

std::string SplitAt(std::string_view text, char separator, char mode) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos || (mode != '1' && mode != '2'))
        return std::string(text);
    // Only the first separator splits: "a_b_c" in mode '2' gives "b_c".
    return std::string(mode == '1' ? text.substr(0, at) : text.substr(at + 1));
}
