#include "updater/ElfProgram.h"

#include <elf.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>

namespace {

// What makes an ELF file runnable here; the type and machine in the file's own byte order.
struct ElfKind {
    unsigned char elfClass = 0;
    unsigned char byteOrder = 0;
    std::uint16_t type = 0;
    std::uint16_t machine = 0;
};

std::optional<ElfKind> elfKindOf(const std::string& path) {
    // e_ident, e_type and e_machine lie at the same places in 32- and 64-bit files.
    unsigned char head[EI_NIDENT + 4] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) ||
        std::memcmp(head, ELFMAG, SELFMAG) != 0)
        return std::nullopt;
    ElfKind kind;
    kind.elfClass = head[EI_CLASS];
    kind.byteOrder = head[EI_DATA];
    std::memcpy(&kind.type, head + EI_NIDENT, 2);
    std::memcpy(&kind.machine, head + EI_NIDENT + 2, 2);
    return kind;
}

} // namespace

bool IsProgramOfThisMachine(const std::string& path) {
    static const auto own = elfKindOf("/proc/self/exe");
    const auto kind = elfKindOf(path);
    // Same byte order, so the type reads as the running program's does.
    return own && kind && kind->elfClass == own->elfClass && kind->byteOrder == own->byteOrder &&
           kind->machine == own->machine && (kind->type == ET_EXEC || kind->type == ET_DYN);
}
