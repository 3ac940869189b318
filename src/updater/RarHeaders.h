#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the header of one file in a RAR archive says about it.
struct RarFileHeader {
    // The name as the header holds it: UTF-8 in RAR 5; in RAR 4 the name in the archiver's code
    // page, followed by its Unicode form only when unicodeName is set.
    std::string name;
    bool unicodeName = false;
    std::optional<std::uint32_t> dataCrc; // the CRC-32 of the unpacked data, when given
    // RAR 5 only: the BLAKE2sp hash of the unpacked data, which the archiver may give in place
    // of the CRC-32.
    std::optional<std::array<unsigned char, 32>> blake2sp;
};

// The file headers of a RAR 4 or RAR 5 archive in the order of the archive (the order in which
// libarchive reports the entries). Nothing when the headers cannot be read.
std::optional<std::vector<RarFileHeader>> ReadRarFileHeaders(const std::string& path);

// A name for the log: control characters and bytes that are no UTF-8 shown as \xNN.
std::string EscapedName(std::string_view name);
