#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A profile (INI) file as its lines, byte for byte. Everything here is in the file's own
// bytes (Windows-1250); a write changes only the line it must, so comments, blank lines and
// lines the format does not know survive every rewrite unchanged.
class IniDocument {
public:
    static constexpr std::size_t kMaxValueLength = 2047;

    IniDocument() = default;
    explicit IniDocument(std::string_view bytes);

    std::string bytes() const;

    // Trimmed, without one matching pair of quotes, at most kMaxValueLength bytes.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    void setValue(std::string_view section, std::string_view key, std::string_view value);
    // Removes every section of that name; false when there was none.
    bool eraseSection(std::string_view section);
    bool hasKeys(std::string_view section) const;
    // The lines of the section (the first of that name) as the file spells them; empty when
    // there is none.
    std::string sectionText(std::string_view section) const;
    // The keys of the section (the first of that name), each once as first spelt, in file order.
    std::vector<std::string> keyNames(std::string_view section) const;
    // Every section header in file order, each name once, as first spelt.
    std::vector<std::string> sectionNames() const;

private:
    struct Line {
        std::string text;
        std::string eol;
    };
    // Keys are found in any letter case without making lower-case copies of them.
    struct FoldedHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept;
    };
    struct FoldedEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const noexcept;
    };
    struct Section {
        Line header;
        std::string name;
        std::string folded;
        std::vector<Line> lines;
        // key -> first line holding it
        std::unordered_map<std::string, std::size_t, FoldedHash, FoldedEqual> keys;
    };

    void addLine(Line line);
    const Section* find(std::string_view section) const;
    Section* find(std::string_view section);
    Section& appendSection(std::string_view section);

    std::vector<Line> preamble_;
    std::vector<Section> sections_;
    // The section found last: a calculation asks for the same one again and again.
    mutable std::size_t lastFound_ = 0;
};
