#include "updater/TIOFile.h"

#include "store/DurableFile.h"
#include "updater/FileBytes.h"

#include <charconv>

namespace {

// The text up to the next ";" (or the end), consuming it and the separator.
std::string nextField(std::string_view& line) {
    const auto separator = line.find(';');
    std::string field(line.substr(0, separator));
    line.remove_prefix(separator == std::string_view::npos ? line.size() : separator + 1);
    return field;
}

TZbiorInfo entryOf(std::string_view line) {
    TZbiorInfo entry;
    entry.name = nextField(line);
    entry.version = nextField(line);
    entry.mark = nextField(line).substr(0, 1);
    entry.archive = nextField(line);
    entry.digest = nextField(line);
    return entry;
}

} // namespace

void TIOFile::load(const std::string& path) {
    parse(ReadFileBytes(path));
}

void TIOFile::parse(std::string_view text) {
    entries_.clear();
    while (!text.empty()) {
        const auto lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!line.empty())
            entries_.push_back(entryOf(line));
    }
    reindex();
}

std::string TIOFile::text() const {
    std::string text;
    for (const auto& entry : entries_)
        text += entry.name + ";" + entry.version + "\r\n";
    return text;
}

bool TIOFile::save(const std::string& path) const {
    return ReplaceFileDurably(path, text());
}

const TZbiorInfo* TIOFile::find(std::string_view name) const {
    const auto found = index_.find(std::string(name));
    return found == index_.end() ? nullptr : &entries_[found->second];
}

TZbiorInfo& TIOFile::findOrAdd(std::string_view name) {
    const auto [found, added] = index_.emplace(std::string(name), entries_.size());
    if (added)
        entries_.push_back({std::string(name), {}, {}, {}, {}});
    return entries_[found->second];
}

void TIOFile::removeIf(const std::function<bool(const TZbiorInfo&)>& refused) {
    std::erase_if(entries_, refused);
    reindex();
}

void TIOFile::keepNamesAndVersions() {
    for (auto& entry : entries_) {
        entry.mark.clear();
        entry.archive.clear();
        entry.digest.clear();
    }
}

void TIOFile::reindex() {
    index_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i)
        index_.emplace(entries_[i].name, i);
}

int VersionNumber(std::string_view version) {
    int number = 0;
    const char* last = version.data() + version.size();
    const auto [end, error] = std::from_chars(version.data(), last, number);
    return error == std::errc() && end == last ? number : -1;
}

bool NeedsDownload(const TIOFile& local, const TZbiorInfo& serverEntry) {
    const auto* installed = local.find(serverEntry.name);
    return !installed || VersionNumber(installed->version) < VersionNumber(serverEntry.version);
}
