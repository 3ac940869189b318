#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RarFile {
    // What a RAR 5 header gives to check the data: the CRC-32, the BLAKE2sp hash or nothing.
    enum class Checksum { Crc32, Blake2sp, None };

    std::string name;
    std::string data;
    std::optional<std::uint32_t> crc = std::nullopt; // the data's CRC-32 as the header gives it;
                                                     // the true one when not set
    Checksum checksum = Checksum::Crc32;             // RAR 5 only
};

// A RAR 4 archive holding the files stored (not compressed), as an archiver on Windows makes it.
std::string StoredRar(const std::vector<RarFile>& files);
// The same in the RAR 5 format.
std::string StoredRar5(const std::vector<RarFile>& files);

// A RAR 5 archive with the file header of one entry renamed; the rest, its compressed data too,
// unchanged.
std::string RenamedRar5Entry(const std::string& archive, const std::string& from,
                             const std::string& to);
