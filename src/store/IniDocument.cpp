#include "store/IniDocument.h"

#include "store/Windows1250.h"
#include "text/TextForms.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view kNewLine = "\r\n";

// The name of a "[name]" header line, or nothing when the line is not one.
std::optional<std::string_view> headerName(std::string_view text) {
    const auto t = TrimmedBlanks(text);
    if (t.empty() || t.front() != '[')
        return std::nullopt;
    const auto close = t.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return TrimmedBlanks(t.substr(1, close - 1));
}

// The key of a "key=value" line, or nothing for comments and lines without a key.
std::optional<std::string_view> keyName(std::string_view text) {
    const auto t = TrimmedBlanks(text);
    if (t.empty() || t.front() == ';')
        return std::nullopt;
    const auto equals = t.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const auto key = TrimmedBlanks(t.substr(0, equals));
    if (key.empty())
        return std::nullopt;
    return key;
}

std::string valueOf(std::string_view text) {
    auto v = TrimmedBlanks(text.substr(text.find('=') + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v.substr(0, IniDocument::kMaxValueLength));
}

} // namespace

IniDocument::IniDocument(std::string_view bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto lf = bytes.find('\n', pos);
        const auto end = lf == std::string_view::npos ? bytes.size() : lf + 1;
        std::string_view line = bytes.substr(pos, end - pos);
        std::size_t eolLength = 0;
        if (line.ends_with(kNewLine))
            eolLength = 2;
        else if (line.ends_with('\n'))
            eolLength = 1;
        addLine({std::string(line.substr(0, line.size() - eolLength)),
                 std::string(line.substr(line.size() - eolLength))});
        pos = end;
    }
}

void IniDocument::addLine(Line line) {
    if (const auto name = headerName(line.text)) {
        Section section;
        section.name = std::string(*name);
        section.folded = Windows1250::foldCase(*name);
        section.header = std::move(line);
        sections_.push_back(std::move(section));
        return;
    }
    if (sections_.empty()) {
        preamble_.push_back(std::move(line));
        return;
    }
    Section& section = sections_.back();
    if (const auto key = keyName(line.text))
        section.keys.try_emplace(Windows1250::foldCase(*key), section.lines.size());
    section.lines.push_back(std::move(line));
}

std::string IniDocument::bytes() const {
    std::string out;
    auto put = [&out](const Line& line) {
        out += line.text;
        out += line.eol;
    };
    std::for_each(preamble_.begin(), preamble_.end(), put);
    for (const Section& section : sections_) {
        put(section.header);
        std::for_each(section.lines.begin(), section.lines.end(), put);
    }
    return out;
}

std::size_t IniDocument::FoldedHash::operator()(std::string_view key) const noexcept {
    std::size_t hash = 14695981039346656037ULL; // FNV-1a
    for (char c : key)
        hash = (hash ^ static_cast<unsigned char>(Windows1250::foldCase(c))) * 1099511628211ULL;
    return hash;
}

bool IniDocument::FoldedEqual::operator()(std::string_view a, std::string_view b) const noexcept {
    return Windows1250::equalFolded(a, b);
}

const IniDocument::Section* IniDocument::find(std::string_view section) const {
    // The first section of that name counts, so the one found last stands only while no
    // earlier one bears the name; sections are only ever appended or erased.
    if (lastFound_ < sections_.size() &&
        Windows1250::equalFolded(sections_[lastFound_].folded, section))
        return &sections_[lastFound_];
    for (std::size_t i = 0; i < sections_.size(); ++i)
        if (Windows1250::equalFolded(sections_[i].folded, section)) {
            lastFound_ = i;
            return &sections_[i];
        }
    return nullptr;
}

IniDocument::Section* IniDocument::find(std::string_view section) {
    return const_cast<Section*>(std::as_const(*this).find(section));
}

std::optional<std::string> IniDocument::value(std::string_view section,
                                              std::string_view key) const {
    const Section* s = find(section);
    if (!s)
        return std::nullopt;
    const auto it = s->keys.find(key);
    if (it == s->keys.end())
        return std::nullopt;
    return valueOf(s->lines[it->second].text);
}

IniDocument::Section& IniDocument::appendSection(std::string_view name) {
    Line* last = nullptr;
    if (!sections_.empty())
        last = sections_.back().lines.empty() ? &sections_.back().header
                                              : &sections_.back().lines.back();
    else if (!preamble_.empty())
        last = &preamble_.back();
    if (last && last->eol.empty())
        last->eol = kNewLine;
    Section section;
    section.name = std::string(name);
    section.folded = Windows1250::foldCase(name);
    section.header = {"[" + std::string(name) + "]", std::string(kNewLine)};
    sections_.push_back(std::move(section));
    return sections_.back();
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
    Section* s = find(section);
    if (!s)
        s = &appendSection(section);
    if (const auto it = s->keys.find(key); it != s->keys.end()) {
        std::string& text = s->lines[it->second].text;
        text.resize(text.find('=') + 1);
        text += value;
        return;
    }
    // A new key goes after the section's last non-blank line, before any blank separators.
    std::size_t at = s->lines.size();
    while (at > 0 && TrimmedBlanks(s->lines[at - 1].text).empty())
        --at;
    Line& before = at > 0 ? s->lines[at - 1] : s->header;
    if (before.eol.empty())
        before.eol = kNewLine;
    s->lines.insert(s->lines.begin() + at,
                    Line{std::string(key) + "=" + std::string(value), std::string(kNewLine)});
    s->keys.emplace(Windows1250::foldCase(key), at);
}

bool IniDocument::eraseSection(std::string_view section) {
    lastFound_ = 0;
    return std::erase_if(sections_, [section](const Section& s) {
               return Windows1250::equalFolded(s.folded, section);
           }) > 0;
}

bool IniDocument::hasKeys(std::string_view section) const {
    const Section* s = find(section);
    return s && !s->keys.empty();
}

std::string IniDocument::sectionText(std::string_view section) const {
    std::string text;
    if (const Section* s = find(section))
        for (const Line& line : s->lines) {
            text += line.text;
            text += line.eol;
        }
    return text;
}

std::vector<std::string> IniDocument::keyNames(std::string_view section) const {
    std::vector<std::string> names;
    const Section* s = find(section);
    if (!s)
        return names;
    for (std::size_t i = 0; i < s->lines.size(); ++i) {
        const auto key = keyName(s->lines[i].text);
        if (key && s->keys.find(*key)->second == i)
            names.emplace_back(*key);
    }
    return names;
}

std::vector<std::string> IniDocument::sectionNames() const {
    std::vector<std::string> names;
    std::vector<std::string> seen;
    for (const Section& s : sections_) {
        if (std::find(seen.begin(), seen.end(), s.folded) != seen.end())
            continue;
        seen.push_back(s.folded);
        names.push_back(s.name);
    }
    return names;
}
