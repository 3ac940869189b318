#include "RarWriter.h"

#include <blake2.h>

#include <cstdint>
#include <stdexcept>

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

std::uint64_t readVint(const std::string& bytes, std::size_t& pos) {
    std::uint64_t value = 0;
    for (int shift = 0; pos < bytes.size(); shift += 7) {
        const auto byte = static_cast<std::uint8_t>(bytes[pos++]);
        value |= std::uint64_t(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            return value;
    }
    throw std::runtime_error("RAR 5 number cut short");
}

// The extra area's record of the data's BLAKE2sp hash.
std::string blake2spRecord(const std::string& data) {
    std::string hash(32, '\0');
    blake2sp(reinterpret_cast<std::uint8_t*>(hash.data()),
             reinterpret_cast<const std::uint8_t*>(data.data()), nullptr, hash.size(), data.size(),
             0);
    const std::string record = vint(2) + vint(0) + hash; // hash record, BLAKE2sp
    return vint(record.size()) + record;
}

std::string fileHeader5(const RarFile& file) {
    constexpr std::uint64_t kHasExtra = 0x1;
    constexpr std::uint64_t kHasData = 0x2;
    constexpr std::uint64_t kHasCrc = 0x4;
    constexpr std::uint64_t kHostWindows = 0;
    const bool crc = file.checksum == RarFile::Checksum::Crc32;
    const std::string extra =
        file.checksum == RarFile::Checksum::Blake2sp ? blake2spRecord(file.data) : "";
    std::string fields;
    if (!extra.empty())
        fields += vint(extra.size());
    fields += vint(file.data.size()); // the data area's size
    fields += vint(crc ? kHasCrc : 0) + vint(file.data.size()) + vint(kArchiveAttribute);
    if (crc)
        put(fields, file.crc.value_or(crc32(file.data)), 4);
    fields += vint(0) + vint(kHostWindows) + vint(file.name.size()) + file.name; // stored
    return header5(2, kHasData | (extra.empty() ? 0 : kHasExtra), fields + extra) + file.data;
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

std::string RenamedRar5Entry(const std::string& archive, const std::string& from,
                             const std::string& to) {
    constexpr std::uint64_t kFileHeader = 2, kEndHeader = 5;
    std::size_t offset = 8;
    while (offset < archive.size()) {
        std::size_t pos = offset + 4;
        const std::uint64_t size = readVint(archive, pos);
        const std::size_t start = pos, end = pos + size;
        const std::uint64_t type = readVint(archive, pos);
        const std::uint64_t flags = readVint(archive, pos);
        if (flags & 0x1)
            readVint(archive, pos);
        const std::uint64_t dataSize = (flags & 0x2) ? readVint(archive, pos) : 0;
        if (type == kEndHeader)
            break;
        if (type == kFileHeader) {
            const std::uint64_t fileFlags = readVint(archive, pos);
            readVint(archive, pos); // unpacked size
            readVint(archive, pos); // attributes
            pos += ((fileFlags & 0x2) ? 4 : 0) + ((fileFlags & 0x4) ? 4 : 0);
            readVint(archive, pos); // compression
            readVint(archive, pos); // host
            const std::size_t nameField = pos;
            const std::uint64_t nameSize = readVint(archive, pos);
            if (archive.substr(pos, nameSize) == from) {
                const std::string rest = archive.substr(start, nameField - start) +
                                         vint(to.size()) + to +
                                         archive.substr(pos + nameSize, end - pos - nameSize);
                const std::string sized = vint(rest.size()) + rest;
                std::string header;
                put(header, crc32(sized), 4);
                return archive.substr(0, offset) + header + sized + archive.substr(end);
            }
        }
        offset = end + dataSize;
    }
    throw std::runtime_error("no RAR 5 entry named " + from);
}
