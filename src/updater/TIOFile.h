#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One line of a version list: name;version;mark;archive[;digest].
struct TZbiorInfo {
    std::string name;    // the installed file, relative to the program folder
    std::string version; // compared as a whole number (VersionNumber)
    std::string mark;    // at most one character; "P" once this run has downloaded the entry
    std::string archive; // the RAR archive that delivers the file; empty when it comes as itself
    std::string digest;  // SHA-256 of the delivered file in hex; empty when the list gives none
};

// A version list: the local "data041.dat" or the server's "data41.dat". Names are looked up in
// a map, so lists of any length compare in linear time.
class TIOFile {
public:
    // Reads the list; a missing file gives an empty list.
    void load(const std::string& path);
    void parse(std::string_view text);
    // One "name;version" line per entry, each ended by CR LF.
    std::string text() const;
    // Replaces the file durably; false when it could not be written.
    bool save(const std::string& path) const;

    const std::vector<TZbiorInfo>& entries() const { return entries_; }

    // The first entry of exactly that name, or nullptr.
    const TZbiorInfo* find(std::string_view name) const;
    // The first entry of that name, appended when there is none.
    TZbiorInfo& findOrAdd(std::string_view name);
    void removeIf(const std::function<bool(const TZbiorInfo&)>& refused);
    // Keeps of every entry only its name and version.
    void keepNamesAndVersions();

private:
    void reindex();

    std::vector<TZbiorInfo> entries_;
    std::unordered_map<std::string, std::size_t> index_; // a name's first entry
};

// The version as a whole number; -1 for any text that is not one.
int VersionNumber(std::string_view version);

// A server entry needs a download when the local list has no entry of exactly that name, or
// when the local version is lower.
bool NeedsDownload(const TIOFile& local, const TZbiorInfo& serverEntry);
