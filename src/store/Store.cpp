#include "store/Store.h"

#include "store/DurableFile.h"
#include "store/StoreError.h"
#include "store/Windows1250.h"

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

// The file's bytes for a name or value, or a Polish message saying why it cannot hold it.
std::string encodedForFile(std::string_view what, std::string_view field, std::string_view text,
                           std::string_view forbidden) {
    std::string offending;
    const auto bytes = Windows1250::fromUtf8(text, &offending);
    if (!bytes)
        throw StoreError("Nie można zapisać " + std::string(what) + " " + std::string(field) +
                         ": znaku „" + offending +
                         "” nie da się przechować w pliku zestawu danych (Windows-1250).");
    if (bytes->find_first_of(forbidden) != std::string::npos)
        throw StoreError("Nie można zapisać " + std::string(what) + " " + std::string(field) +
                         ": tekst zawiera znak, którego plik zestawu danych nie może przechować "
                         "(np. koniec wiersza).");
    return *bytes;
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

Store::Entry& Store::entry(const std::string& path) {
    const std::string key = keyOf(path);
    auto [it, inserted] = files_.try_emplace(key);
    Entry& e = it->second;
    if (inserted || (!e.dirty && stampOf(key) != e.stamp))
        load(key, e);
    return e;
}

std::string Store::readKey(const std::string& path, std::string_view section, std::string_view key,
                           std::string_view defaultValue) {
    const auto s = Windows1250::fromUtf8(section);
    const auto k = Windows1250::fromUtf8(key);
    if (!s || !k)
        return std::string(defaultValue);
    const auto value = entry(path).document.value(*s, *k);
    return value ? Windows1250::toUtf8(*value) : std::string(defaultValue);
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
    const auto s = encodedForFile("sekcji", section, section, "]\r\n");
    const auto k = encodedForFile("pola", key, key, "=[;\r\n");
    const auto v = encodedForFile("pola", key, value, std::string_view("\r\n\0", 3));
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
    ++batchDepth_;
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
            rollBackDirty();
            throw StoreError("Unable to write to " + key);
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
