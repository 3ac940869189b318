#include "RarWriter.h"

#include <cstdint>

namespace {

constexpr char kMarker[] = {0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x00};
constexpr std::uint8_t kMainHead = 0x73;
constexpr std::uint8_t kFileHead = 0x74;
constexpr std::uint8_t kEndHead = 0x7B;
constexpr std::uint16_t kLongBlock = 0x8000;
constexpr std::uint8_t kHostWin32 = 2;
constexpr std::uint8_t kStored = 0x30;
constexpr std::uint32_t kArchiveAttribute = 0x20;
constexpr std::uint32_t kDosTime = (27u << 25) | (1u << 21) | (15u << 16) | (12u << 11);

std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A block: its CRC (the low half of the CRC-32 of the rest), then type, flags, size and body.
std::string block(std::uint8_t type, std::uint16_t flags, const std::string& body) {
    std::string rest;
    put(rest, type, 1);
    put(rest, flags, 2);
    put(rest, static_cast<std::uint32_t>(2 + 1 + 2 + 2 + body.size()), 2);
    rest += body;
    std::string out;
    put(out, crc32(rest) & 0xFFFF, 2);
    return out + rest;
}

std::string fileBlock(const RarFile& file) {
    std::string body;
    const auto size = static_cast<std::uint32_t>(file.data.size());
    put(body, size, 4); // packed
    put(body, size, 4); // unpacked
    put(body, kHostWin32, 1);
    put(body, file.crc.value_or(crc32(file.data)), 4);
    put(body, kDosTime, 4);
    put(body, 20, 1); // version needed to unpack: 2.0
    put(body, kStored, 1);
    put(body, static_cast<std::uint32_t>(file.name.size()), 2);
    put(body, kArchiveAttribute, 4);
    body += file.name;
    return block(kFileHead, kLongBlock, body) + file.data;
}

// RAR 5: a variable-length number, 7 bits a byte, the lowest first.
std::string vint(std::uint64_t value) {
    std::string out;
    do {
        const auto low = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
        out += static_cast<char>(value ? (low | 0x80) : low);
    } while (value);
    return out;
}

// A RAR 5 header: the CRC-32 of the rest, its size, then type, flags and the fields.
std::string header5(std::uint64_t type, std::uint64_t flags, const std::string& fields) {
    const std::string rest = vint(type) + vint(flags) + fields;
    const std::string sized = vint(rest.size()) + rest;
    std::string out;
    put(out, crc32(sized), 4);
    return out + sized;
}

std::string fileHeader5(const RarFile& file) {
    constexpr std::uint64_t kHasData = 0x2;
    constexpr std::uint64_t kHasCrc = 0x4;
    constexpr std::uint64_t kHostWindows = 0;
    std::string fields = vint(file.data.size()); // the data area's size
    fields += vint(kHasCrc) + vint(file.data.size()) + vint(kArchiveAttribute);
    put(fields, file.crc.value_or(crc32(file.data)), 4);
    fields += vint(0) + vint(kHostWindows) + vint(file.name.size()) + file.name; // stored
    return header5(2, kHasData, fields) + file.data;
}

} // namespace

std::string StoredRar(const std::vector<RarFile>& files) {
    std::string archive(kMarker, sizeof kMarker);
    archive += block(kMainHead, 0, std::string(6, '\0'));
    for (const auto& file : files)
        archive += fileBlock(file);
    return archive + block(kEndHead, 0x4000, "");
}

std::string StoredRar5(const std::vector<RarFile>& files) {
    std::string archive("Rar!\x1A\x07\x01\x00", 8);
    archive += header5(1, 0, vint(0));
    for (const auto& file : files)
        archive += fileHeader5(file);
    return archive + header5(5, 0, vint(0));
}
