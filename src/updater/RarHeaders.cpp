#include "updater/RarHeaders.h"

#include <algorithm>
#include <fstream>

namespace {

constexpr std::string_view kRar4Marker("Rar!\x1a\x07\x00", 7);
constexpr std::string_view kRar5Marker("Rar!\x1a\x07\x01\x00", 8);

// RAR 4 blocks.
constexpr int kRar4FileBlock = 0x74;
constexpr int kRar4EndBlock = 0x7B;
constexpr std::uint16_t kRar4LongBlock = 0x8000;
constexpr std::uint16_t kRar4LargeFile = 0x0100;
constexpr std::uint16_t kRar4UnicodeName = 0x0200;
constexpr std::size_t kRar4FileFixedSize = 32; // from the block's CRC to the name

// RAR 5 headers.
constexpr std::uint64_t kRar5FileHeader = 2;
constexpr std::uint64_t kRar5EncryptionHeader = 4;
constexpr std::uint64_t kRar5EndHeader = 5;
constexpr std::uint64_t kRar5HasExtra = 0x1;
constexpr std::uint64_t kRar5HasData = 0x2;
constexpr std::uint64_t kRar5HasTime = 0x2;
constexpr std::uint64_t kRar5HasCrc = 0x4;
constexpr std::uint64_t kRar5HashRecord = 2;
constexpr std::uint64_t kRar5Blake2sp = 0;
constexpr std::uint64_t kMaxHeaderBytes = 2 * 1024 * 1024;

// Little-endian fields and RAR 5 variable-length numbers out of a header's bytes.
class Fields {
public:
    explicit Fields(std::string_view bytes)
        : bytes_(bytes) {}

    bool fixed(std::size_t size, std::uint64_t& value) {
        if (bytes_.size() - pos_ < size)
            return false;
        value = 0;
        for (std::size_t i = 0; i < size; ++i)
            value |= std::uint64_t(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
        pos_ += size;
        return true;
    }
    bool vint(std::uint64_t& value) {
        value = 0;
        for (int shift = 0; shift < 64 && pos_ < bytes_.size(); shift += 7) {
            const auto byte = static_cast<unsigned char>(bytes_[pos_++]);
            value |= std::uint64_t(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0)
                return true;
        }
        return false;
    }
    bool text(std::uint64_t size, std::string& value) {
        if (bytes_.size() - pos_ < size)
            return false;
        value.assign(bytes_.substr(pos_, size));
        pos_ += size;
        return true;
    }
    std::size_t position() const { return pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

bool readAt(std::ifstream& in, std::uint64_t offset, std::size_t size, std::string& bytes) {
    bytes.assign(size, '\0');
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    return in.gcount() == static_cast<std::streamsize>(size);
}

std::optional<std::vector<RarFileHeader>> rar4Headers(std::ifstream& in) {
    std::vector<RarFileHeader> headers;
    std::uint64_t offset = kRar4Marker.size();
    std::string bytes;
    while (readAt(in, offset, 7, bytes)) {
        Fields head(bytes);
        std::uint64_t crc = 0, type = 0, flags = 0, size = 0;
        head.fixed(2, crc);
        head.fixed(1, type);
        head.fixed(2, flags);
        head.fixed(2, size);
        if (type == kRar4EndBlock)
            break;
        if (size < 7 || !readAt(in, offset, size, bytes))
            return std::nullopt;
        Fields block(bytes);
        block.fixed(7, crc);
        std::uint64_t dataSize = 0;
        if ((flags & kRar4LongBlock) || type == kRar4FileBlock)
            if (!block.fixed(4, dataSize))
                return std::nullopt;
        if (type == kRar4FileBlock) {
            std::uint64_t unpacked = 0, host = 0, dataCrc = 0, time = 0, version = 0, method = 0,
                          nameSize = 0, attributes = 0;
            if (!block.fixed(4, unpacked) || !block.fixed(1, host) || !block.fixed(4, dataCrc) ||
                !block.fixed(4, time) || !block.fixed(1, version) || !block.fixed(1, method) ||
                !block.fixed(2, nameSize) || !block.fixed(4, attributes))
                return std::nullopt;
            std::uint64_t high = 0;
            if ((flags & kRar4LargeFile) && (!block.fixed(4, high) || !block.fixed(4, unpacked)))
                return std::nullopt;
            dataSize |= high << 32;
            RarFileHeader header;
            if (!block.text(nameSize, header.name))
                return std::nullopt;
            header.unicodeName = (flags & kRar4UnicodeName) != 0;
            if (header.unicodeName)
                header.name = header.name.substr(0, header.name.find('\0'));
            header.dataCrc = static_cast<std::uint32_t>(dataCrc);
            headers.push_back(std::move(header));
        }
        offset += size + dataSize;
    }
    return headers;
}

// The records of a file header's extra area; only the BLAKE2sp hash is taken.
bool rar5ExtraArea(Fields records, RarFileHeader& header) {
    std::uint64_t size = 0;
    while (records.vint(size)) {
        std::string record;
        if (!records.text(size, record))
            return false;
        Fields fields(record);
        std::uint64_t type = 0, hashType = 0;
        if (!fields.vint(type))
            return false;
        if (type != kRar5HashRecord)
            continue;
        std::string hash;
        if (!fields.vint(hashType) || hashType != kRar5Blake2sp || !fields.text(32, hash))
            return false;
        header.blake2sp.emplace();
        std::copy(hash.begin(), hash.end(), header.blake2sp->begin());
    }
    return records.atEnd();
}

bool rar5FileHeader(Fields& fields, RarFileHeader& header) {
    std::uint64_t fileFlags = 0, unpacked = 0, attributes = 0, value = 0, compression = 0, host = 0,
                  nameSize = 0;
    if (!fields.vint(fileFlags) || !fields.vint(unpacked) || !fields.vint(attributes))
        return false;
    if ((fileFlags & kRar5HasTime) && !fields.fixed(4, value))
        return false;
    if (fileFlags & kRar5HasCrc) {
        if (!fields.fixed(4, value))
            return false;
        header.dataCrc = static_cast<std::uint32_t>(value);
    }
    return fields.vint(compression) && fields.vint(host) && fields.vint(nameSize) &&
           fields.text(nameSize, header.name);
}

std::optional<std::vector<RarFileHeader>> rar5Headers(std::ifstream& in) {
    std::vector<RarFileHeader> headers;
    std::uint64_t offset = kRar5Marker.size();
    std::string bytes;
    // The header's CRC-32 and the start of its size: at most 4 + 10 bytes.
    while (readAt(in, offset, 14, bytes) || readAt(in, offset, 7, bytes)) {
        Fields start(bytes);
        std::uint64_t crc = 0, size = 0;
        if (!start.fixed(4, crc) || !start.vint(size) || size > kMaxHeaderBytes)
            return std::nullopt;
        const std::uint64_t headerStart = offset + start.position();
        if (!readAt(in, headerStart, size, bytes))
            return std::nullopt;
        Fields fields(bytes);
        std::uint64_t type = 0, flags = 0, extra = 0, dataSize = 0;
        if (!fields.vint(type) || !fields.vint(flags) ||
            ((flags & kRar5HasExtra) && !fields.vint(extra)) ||
            ((flags & kRar5HasData) && !fields.vint(dataSize)))
            return std::nullopt;
        if (type == kRar5EndHeader)
            break;
        if (type == kRar5EncryptionHeader)
            return std::nullopt;
        if (type == kRar5FileHeader) {
            RarFileHeader header;
            // The extra area closes the header.
            if (extra > bytes.size() || !rar5FileHeader(fields, header) ||
                fields.position() > bytes.size() - extra ||
                !rar5ExtraArea(Fields(std::string_view(bytes).substr(bytes.size() - extra)),
                               header))
                return std::nullopt;
            headers.push_back(std::move(header));
        }
        offset = headerStart + size + dataSize;
    }
    return headers;
}

// The length of the UTF-8 sequence at text[i], or 0 when it is none.
std::size_t utf8Length(std::string_view text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80                    ? 1
                               : byte >= 0xC2 && byte <= 0xDF ? 2
                               : byte >= 0xE0 && byte <= 0xEF ? 3
                               : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || text.size() - i < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 0;
    return length;
}

} // namespace

std::optional<std::vector<RarFileHeader>> ReadRarFileHeaders(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string marker;
    if (readAt(in, 0, kRar5Marker.size(), marker) && marker == kRar5Marker)
        return rar5Headers(in);
    if (readAt(in, 0, kRar4Marker.size(), marker) && marker == kRar4Marker)
        return rar4Headers(in);
    return std::nullopt;
}

std::string EscapedName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (std::size_t i = 0; i < name.size();) {
        const auto byte = static_cast<unsigned char>(name[i]);
        const std::size_t length = utf8Length(name, i);
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            escaped += "\\x";
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
            ++i;
        } else {
            escaped.append(name.substr(i, length));
            i += length;
        }
    }
    return escaped;
}
