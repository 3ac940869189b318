#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct UnpackReport {
    bool extracted = false;           // the expected file came out whole
    std::vector<std::string> refused; // the other entries, left unpacked
    std::string error;                // the last error reported; empty when there was none

    // An archive whose unpacking ended in an error, or that did not hold the expected file.
    bool damaged() const { return !extracted || !error.empty(); }
};

// Unpacks from a RAR archive only the regular file expectedName (a plain file name), at most
// maxBytes long, into folder; every other entry is refused. The file is written through
// libarchive's secure extraction: never through a symbolic link, never outside the folder.
UnpackReport UnpackArchive(const std::string& archivePath, const std::string& folder,
                           const std::string& expectedName, std::int64_t maxBytes);
