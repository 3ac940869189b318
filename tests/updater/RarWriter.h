#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RarFile {
    std::string name;
    std::string data;
    std::optional<std::uint32_t> crc = std::nullopt; // the data's CRC-32 as the header gives it;
                                                     // the true one when not set
};

// A RAR 4 archive holding the files stored (not compressed), as an archiver on Windows makes it.
std::string StoredRar(const std::vector<RarFile>& files);
// The same in the RAR 5 format.
std::string StoredRar5(const std::vector<RarFile>& files);
