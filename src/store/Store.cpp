#include "store/Store.h"

#include "store/DurableFile.h"
#include "store/FileLocks.h"
#include "store/StoreError.h"
#include "store/Windows1250.h"
#include "store/WriteProblem.h"

#include <filesystem>

namespace {

bool holdsAnyOf(std::string_view text, std::string_view characters) {
    for (char c : text)
        for (char f : characters)
            if (c == f)
                return true;
    return false;
}

// The file's bytes for a name or value (the text itself when it is ASCII, else its conversion
// kept in `storage`), or a Polish message saying why the file cannot hold it.
std::string_view encodedForFile(std::string_view what, std::string_view field,
                                std::string_view text, std::string_view forbidden,
                                std::string& storage) {
    std::string_view bytes = text;
    if (!Windows1250::isAscii(text)) {
        std::string offending;
        auto converted = Windows1250::fromUtf8(text, &offending);
        if (!converted)
            throw StoreError("Nie można zapisać " + std::string(what) + " " + std::string(field) +
                             ": znaku „" + offending +
                             "” nie da się przechować w pliku zestawu danych (Windows-1250).");
        storage = std::move(*converted);
        bytes = storage;
    }
    if (holdsAnyOf(bytes, forbidden))
        throw StoreError("Nie można zapisać " + std::string(what) + " " + std::string(field) +
                         ": tekst zawiera znak, którego plik zestawu danych nie może przechować "
                         "(np. koniec wiersza).");
    return bytes;
}

// The file's bytes of a name: the name itself when it is ASCII, else its conversion, kept in
// `storage`; nothing when Windows-1250 cannot hold it.
std::optional<std::string_view> fileSpelling(std::string_view utf8, std::string& storage) {
    if (Windows1250::isAscii(utf8))
        return utf8;
    auto bytes = Windows1250::fromUtf8(utf8);
    if (!bytes)
        return std::nullopt;
    storage = std::move(*bytes);
    return storage;
}

std::string_view beforeSeparator(std::string_view name, char separator) {
    return name.substr(0, name.find(separator));
}

StoreError unreadable(const std::string& path, const std::string& reason) {
    return StoreError("Nie można odczytać pliku " + path + ": " + reason + ".");
}

} // namespace

Store& Store::instance() {
    static Store store;
    return store;
}

std::string Store::keyOf(const std::string& path) {
    return std::filesystem::absolute(path).lexically_normal().string();
}

void Store::load(const std::string& key, Entry& e) {
    FileContent content = ReadRegularFile(key);
    if (content.status == FileContent::Status::Failed)
        throw unreadable(key, content.reason);
    e.document = IniDocument(content.bytes);
    e.readBytes = std::move(content.bytes);
    e.stamp = content.stamp;
    e.changes.clear();
    e.readAt = ++changeMark_;
}

// A file that could not be read leaves no copy behind: the next access reads it again.
void Store::loadOrForget(const std::string& key, Entry& e) {
    try {
        load(key, e);
    } catch (const StoreError&) {
        files_.erase(std::string(key)); // key may be the entry's own
        lastFile_ = nullptr;
        lastPath_.clear();
        throw;
    }
}

Store::Files::value_type& Store::fileOf(const std::string& path) {
    // A relative path names another file once the working folder changes.
    if (lastFile_ && path == lastPath_ && path.starts_with('/'))
        return *lastFile_;
    const std::string key = keyOf(path);
    auto [it, inserted] = files_.try_emplace(key);
    if (inserted)
        loadOrForget(key, it->second);
    lastPath_ = path;
    lastFile_ = &*it;
    return *it;
}

Store::Entry& Store::entry(const std::string& path) {
    auto& [key, e] = fileOf(path);
    const bool checked = batchDepth_ > 0 && e.checkedInBatch == batchSerial_;
    if (!e.dirty() && !checked && StampOf(key) != e.stamp)
        loadOrForget(key, e);
    if (batchDepth_ > 0)
        e.checkedInBatch = batchSerial_;
    return e;
}

std::string Store::readKey(const std::string& path, std::string_view section, std::string_view key,
                           std::string_view defaultValue) {
    std::string sectionBytes;
    std::string keyBytes;
    const auto s = fileSpelling(section, sectionBytes);
    const auto k = fileSpelling(key, keyBytes);
    if (!s || !k)
        return std::string(defaultValue);
    auto value = entry(path).document.value(*s, *k);
    if (!value)
        return std::string(defaultValue);
    return Windows1250::isAscii(*value) ? std::move(*value) : Windows1250::toUtf8(*value);
}

std::vector<std::string> Store::readKeys(const std::string& path, std::string_view section,
                                         const std::vector<std::string>& keys,
                                         std::string_view defaultValue) {
    std::vector<std::string> values;
    values.reserve(keys.size());
    for (const auto& key : keys)
        values.push_back(readKey(path, section, key, defaultValue));
    return values;
}

void Store::writeKey(const std::string& path, std::string_view section, std::string_view key,
                     std::string_view value) {
    std::string sectionBytes;
    std::string keyBytes;
    std::string valueBytes;
    const auto s = encodedForFile("sekcji", section, section, "]\r\n", sectionBytes);
    const auto k = encodedForFile("pola", key, key, "=[;\r\n", keyBytes);
    const auto v = encodedForFile("pola", key, value, std::string_view("\r\n\0", 3), valueBytes);
    if (s.empty() || k.empty())
        throw StoreError("Nie można zapisać pola bez nazwy sekcji lub pola.");
    Entry& e = entry(path);
    aboutToWrite(e, s);
    e.document.setValue(s, k, v);
    changed(e, {std::string(s), std::string(k), std::string(v)});
}

void Store::eraseSection(const std::string& path, std::string_view section) {
    const auto s = Windows1250::fromUtf8(section);
    if (!s)
        return;
    Entry& e = entry(path);
    aboutToWrite(e, *s);
    if (e.document.eraseSection(*s))
        changed(e, {*s, {}, {}});
}

bool Store::sectionExists(const std::string& path, std::string_view section) {
    const auto s = Windows1250::fromUtf8(section);
    return s && entry(path).document.hasKeys(*s);
}

std::vector<std::string> Store::sectionNames(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& name : entry(path).document.sectionNames())
        names.push_back(Windows1250::toUtf8(name));
    return names;
}

std::vector<std::string> Store::listInstances(const std::string& path, std::string_view firstPage,
                                              char separator) {
    const auto wanted = Windows1250::fromUtf8(firstPage);
    std::vector<std::string> instances;
    if (!wanted)
        return instances;
    const auto folded = Windows1250::foldCase(*wanted);
    for (const auto& name : entry(path).document.sectionNames())
        if (Windows1250::foldCase(beforeSeparator(name, separator)) == folded)
            instances.push_back(Windows1250::toUtf8(name));
    return instances;
}

int Store::countInstances(const std::string& path, std::string_view firstPage, char separator) {
    return static_cast<int>(listInstances(path, firstPage, separator).size());
}

std::uint64_t Store::changeMark() {
    latestMark_ = ++changeMark_;
    return latestMark_;
}

ChangedSections Store::changedSince(const std::string& path, std::uint64_t mark) {
    const Entry& e = entry(path);
    if (e.readAt > mark)
        return ChangedSections::everySection();
    ChangedSections changed;
    for (const auto& [folded, section] : e.sectionChanges)
        if (section.written > mark && (section.baselineMark != mark ||
                                       e.document.sectionText(section.name) != section.baseline))
            changed.add(Windows1250::toUtf8(section.name));
    return changed;
}

// The section's lines are kept as they were before its first write since the latest mark.
void Store::aboutToWrite(Entry& e, std::string_view section) {
    auto [it, inserted] = e.sectionChanges.try_emplace(Windows1250::foldCase(section));
    SectionChange& change = it->second;
    if (inserted)
        change.name = section;
    if (change.baselineMark != latestMark_) {
        change.baselineMark = latestMark_;
        change.baseline = e.document.sectionText(section);
    }
    change.written = ++changeMark_;
}

void Store::changed(Entry& e, Change change) {
    e.changes.push_back(std::move(change));
    if (batchDepth_ == 0)
        commitDirty();
}

void Store::beginBatch() {
    if (batchDepth_++ == 0)
        ++batchSerial_;
}

void Store::commitBatch() {
    if (--batchDepth_ == 0)
        commitDirty();
}

void Store::abandonBatch() {
    if (--batchDepth_ == 0)
        rollBackDirty();
}

void Store::commitDirty() {
    for (auto& [key, e] : files_) {
        if (!e.dirty())
            continue;
        try {
            commit(key, e);
        } catch (const StoreError&) {
            rollBackDirty();
            throw;
        }
    }
}

// Under the writer's lock: the file as it is now, this operation's writes applied onto it when
// another writer changed it since it was read, then the durable replace.
void Store::commit(const std::string& key, Entry& e) {
    const FileWriteLock lock(key);
    if (!lock.held())
        throw StoreError(NotWrittenText(key, errno));
    FileContent now = ReadRegularFile(key);
    if (now.status == FileContent::Status::Failed)
        throw unreadable(key, now.reason);
    if (now.bytes != e.readBytes) {
        IniDocument newest(now.bytes);
        for (const Change& change : e.changes) {
            if (change.key.empty())
                newest.eraseSection(change.section);
            else
                newest.setValue(change.section, change.key, change.value);
        }
        e.document = std::move(newest);
        e.readAt = ++changeMark_;
    }
    std::string bytes = e.document.bytes();
    if (!ReplaceFileDurably(key, bytes))
        throw StoreError(NotWrittenText(key, errno));
    e.readBytes = std::move(bytes);
    e.stamp = StampOf(key);
    e.changes.clear();
}

// What was not committed is dropped; the files are read again at their next access.
void Store::rollBackDirty() {
    for (auto it = files_.begin(); it != files_.end();)
        it = it->second.dirty() ? files_.erase(it) : std::next(it);
    lastFile_ = nullptr;
    lastPath_.clear();
}
