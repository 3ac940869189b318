#include "store/Store.h"

#include "store/DurableFile.h"
#include "store/StoreError.h"
#include "store/Windows1250.h"
#include "store/WriteProblem.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string readWholeFile(int fd) {
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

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

} // namespace

Store& Store::instance() {
    static Store store;
    return store;
}

std::string Store::keyOf(const std::string& path) {
    return std::filesystem::absolute(path).lexically_normal().string();
}

Store::Stamp Store::stampOf(const std::string& key) {
    struct stat st {};
    if (::stat(key.c_str(), &st) != 0)
        return {};
    return {true, st.st_dev, st.st_ino, st.st_size,
            st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec};
}

void Store::load(const std::string& key, Entry& e) {
    e.dirty = false;
    e.document = IniDocument();
    e.stamp = {};
    const int fd = ::open(key.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return; // a missing or unreadable file reads as defaults
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        e.document = IniDocument(readWholeFile(fd));
        e.stamp = {true, st.st_dev, st.st_ino, st.st_size,
                   st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec};
    }
    ::close(fd);
}

Store::Files::value_type& Store::fileOf(const std::string& path) {
    // A relative path names another file once the working folder changes.
    if (lastFile_ && path == lastPath_ && path.starts_with('/'))
        return *lastFile_;
    const std::string key = keyOf(path);
    auto [it, inserted] = files_.try_emplace(key);
    if (inserted)
        load(key, it->second);
    lastPath_ = path;
    lastFile_ = &*it;
    return *it;
}

Store::Entry& Store::entry(const std::string& path) {
    auto& [key, e] = fileOf(path);
    const bool checked = batchDepth_ > 0 && e.checkedInBatch == batchSerial_;
    if (!e.dirty && !checked && stampOf(key) != e.stamp)
        load(key, e);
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
    e.document.setValue(s, k, v);
    changed(e);
}

void Store::eraseSection(const std::string& path, std::string_view section) {
    const auto s = Windows1250::fromUtf8(section);
    if (!s)
        return;
    Entry& e = entry(path);
    if (e.document.eraseSection(*s))
        changed(e);
}

void Store::deleteCommand(const std::string& path, std::string_view command,
                          std::string_view section) {
    if (command == "DELETE")
        eraseSection(path, section);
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

void Store::changed(Entry& e) {
    e.dirty = true;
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
        if (!e.dirty)
            continue;
        if (!ReplaceFileDurably(key, e.document.bytes())) {
            const int failure = errno;
            rollBackDirty();
            throw StoreError(NotWrittenText(key, failure));
        }
        e.dirty = false;
        e.stamp = stampOf(key);
    }
}

void Store::rollBackDirty() {
    for (auto& [key, e] : files_)
        if (e.dirty)
            load(key, e);
}
