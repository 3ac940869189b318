#include "updater/RarArchive.h"

#include "updater/RarHeaders.h"

#include <archive.h>
#include <archive_entry.h>
#include <blake2.h>
#include <zlib.h>

#include <array>
#include <filesystem>
#include <memory>

namespace {

using Reader = std::unique_ptr<archive, decltype(&archive_read_free)>;
using Writer = std::unique_ptr<archive, decltype(&archive_write_free)>;

std::string errorOf(archive* a) {
    const char* text = archive_error_string(a);
    return text ? text : "unknown error";
}

std::string nameOf(archive_entry* entry) {
    const char* name = archive_entry_pathname_utf8(entry);
    if (!name)
        name = archive_entry_pathname(entry);
    return name ? name : "";
}

// The name of a refused entry as the archive holds it; for a RAR 4 name kept in Unicode the form
// libarchive decoded from it.
std::string shownName(const RarFileHeader* header, archive_entry* entry) {
    if (!header || (header->unicodeName && archive_entry_pathname_utf8(entry)))
        return EscapedName(nameOf(entry));
    return EscapedName(header->name);
}

// The checksums of an entry's data as they build up: its CRC-32 and, when the header gives one,
// its BLAKE2sp hash.
class DataChecksums {
public:
    explicit DataChecksums(const RarFileHeader& header)
        : header_(header) {
        if (header_.blake2sp)
            blake2sp_init(&blake2sp_, header_.blake2sp->size());
    }

    void add(const void* block, std::size_t size) {
        crc_ = crc32_z(crc_, static_cast<const Bytef*>(block), size);
        if (header_.blake2sp)
            blake2sp_update(&blake2sp_, static_cast<const std::uint8_t*>(block), size);
    }

    // True when the data matches every checksum of the header.
    bool match() {
        if (header_.dataCrc && *header_.dataCrc != crc_)
            return false;
        if (!header_.blake2sp)
            return true;
        std::array<unsigned char, 32> hash{};
        blake2sp_final(&blake2sp_, hash.data(), hash.size());
        return hash == *header_.blake2sp;
    }

private:
    const RarFileHeader& header_;
    uLong crc_ = crc32(0L, Z_NULL, 0);
    blake2sp_state blake2sp_{};
};

// Copies the data of the current entry; false (with the error in report) on a failure.
bool copyData(archive* reader, archive* writer, std::int64_t maxBytes, DataChecksums& checksums,
              UnpackReport& report) {
    std::int64_t written = 0;
    for (;;) {
        const void* block = nullptr;
        std::size_t size = 0;
        la_int64_t offset = 0;
        const int r = archive_read_data_block(reader, &block, &size, &offset);
        if (r == ARCHIVE_EOF)
            return true;
        if (r < ARCHIVE_OK) {
            report.error = errorOf(reader);
            return false;
        }
        // The RAR 5 reader hands out empty blocks, without data, in the middle of an entry.
        if (size == 0)
            continue;
        written += static_cast<std::int64_t>(size);
        if (written > maxBytes) {
            report.error = "file too large";
            return false;
        }
        checksums.add(block, size);
        if (archive_write_data_block(writer, block, size, offset) < ARCHIVE_OK) {
            report.error = errorOf(writer);
            report.writeError = archive_errno(writer);
            return false;
        }
    }
}

void extract(archive* reader, archive_entry* entry, const RarFileHeader& header,
             const std::string& target, std::int64_t maxBytes, UnpackReport& report) {
    // Data that nothing checks is never installed.
    if (!header.dataCrc && !header.blake2sp) {
        report.error = "no checksum";
        return;
    }
    Writer writer(archive_write_disk_new(), &archive_write_free);
    archive_write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                                                     ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                                     ARCHIVE_EXTRACT_UNLINK);
    archive_entry_set_pathname(entry, target.c_str());
    if (archive_write_header(writer.get(), entry) < ARCHIVE_OK) {
        report.error = errorOf(writer.get());
        report.writeError = archive_errno(writer.get());
        return;
    }
    DataChecksums checksums(header);
    const bool copied = copyData(reader, writer.get(), maxBytes, checksums, report);
    if (archive_write_finish_entry(writer.get()) < ARCHIVE_OK && copied) {
        report.error = errorOf(writer.get());
        report.writeError = archive_errno(writer.get());
        return;
    }
    if (copied && !checksums.match()) {
        report.error = "checksum error";
        return;
    }
    report.extracted = copied;
}

} // namespace

UnpackReport UnpackArchive(const std::string& archivePath, const std::string& folder,
                           const std::string& expectedName, const std::string& targetName,
                           std::int64_t maxBytes) {
    UnpackReport report;
    std::error_code error;
    // No symbolic link may lie on the way to the file, so the folder is taken as it really is.
    const auto realFolder = std::filesystem::canonical(folder, error);
    if (error) {
        report.error = error.message();
        return report;
    }
    // libarchive does not check the data of every kind of entry against its CRC; the headers
    // are read here to do it.
    const auto headers = ReadRarFileHeaders(archivePath);
    if (!headers) {
        report.error = "unreadable archive headers";
        return report;
    }
    Reader reader(archive_read_new(), &archive_read_free);
    archive_read_support_format_rar(reader.get());
    archive_read_support_format_rar5(reader.get());
    if (archive_read_open_filename(reader.get(), archivePath.c_str(), 65536) != ARCHIVE_OK) {
        report.error = errorOf(reader.get());
        return report;
    }
    const auto target = (realFolder / targetName).string();
    archive_entry* entry = nullptr;
    for (std::size_t index = 0;; ++index) {
        const int r = archive_read_next_header(reader.get(), &entry);
        if (r == ARCHIVE_EOF)
            break;
        if (r < ARCHIVE_WARN) {
            report.error = errorOf(reader.get());
            break;
        }
        const RarFileHeader* header = index < headers->size() ? &(*headers)[index] : nullptr;
        if (!header || report.extracted || nameOf(entry) != expectedName ||
            archive_entry_filetype(entry) != AE_IFREG || archive_entry_hardlink(entry) ||
            archive_entry_size(entry) > maxBytes) {
            report.refused.push_back(shownName(header, entry));
            continue;
        }
        extract(reader.get(), entry, *header, target, maxBytes, report);
        if (!report.error.empty())
            break;
    }
    if (report.damaged())
        std::filesystem::remove(target, error);
    return report;
}
