#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct UnpackReport {
    bool extracted = false;           // the expected file came out whole
    std::vector<std::string> refused; // the other entries as the archive names them, escaped
    std::string error;                // the last error reported; empty when there was none
    int writeError = 0; // errno of a failed write into the folder: the folder's fault, not the
                        // archive's

    // An archive whose unpacking ended in an error, or that did not hold the expected file.
    bool damaged() const { return !extracted || !error.empty(); }
};

// Unpacks from a RAR archive only the regular file expectedName, at most maxBytes long, into
// folder under targetName (both plain file names); every other entry is refused. The data must
// match the CRC-32 or the BLAKE2sp hash that the entry's header carries; an entry with neither
// is refused as damaged. The file is written through libarchive's
// secure extraction: never through a symbolic link, never outside the folder. Whatever went
// wrong, no part of the file is left under targetName.
UnpackReport UnpackArchive(const std::string& archivePath, const std::string& folder,
                           const std::string& expectedName, const std::string& targetName,
                           std::int64_t maxBytes);
