#include "updater/UpdaterFiles.h"

#include "text/TextForms.h"
#include "updater/UpdateSettings.h"

#include <algorithm>
#include <filesystem>
#include <random>

namespace {

// Every temporary file of a run starts so.
constexpr std::string_view kTemporaryPrefix = ".velupd.";
constexpr std::size_t kTokenLength = 8;
constexpr std::string_view kKinds[] = {"part.", "rar.", "new."};

} // namespace

bool IsUpdaterFile(std::string_view name) {
    const auto lowered = LowerAscii(name);
    if (lowered.starts_with(kTemporaryPrefix))
        return true;
    for (const std::string_view own : {kLocalList, kServerList, kSettingsFile})
        if (lowered == own || (lowered.starts_with(own) && lowered[own.size()] == '.'))
            return true;
    return false;
}

std::string NewRunToken() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device random;
    std::string token;
    for (std::size_t i = 0; i < kTokenLength; ++i)
        token += kHex[random() % 16];
    return token;
}

std::string DownloadingName(std::string_view run, std::string_view name) {
    return std::string(kTemporaryPrefix) + std::string(run) + ".part." + std::string(name);
}

std::string ArchiveName(std::string_view run, std::string_view archive) {
    return std::string(kTemporaryPrefix) + std::string(run) + ".rar." + std::string(archive);
}

std::string UnpackedName(std::string_view run, std::string_view name) {
    return std::string(kTemporaryPrefix) + std::string(run) + ".new." + std::string(name);
}

bool IsLeftover(std::string_view name) {
    if (!name.starts_with(kTemporaryPrefix))
        return false;
    name.remove_prefix(kTemporaryPrefix.size());
    const bool token = name.size() > kTokenLength && name[kTokenLength] == '.' &&
                       std::all_of(name.begin(), name.begin() + kTokenLength, [](char c) {
                           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                       });
    if (token)
        name.remove_prefix(kTokenLength + 1);
    return std::any_of(std::begin(kKinds), std::end(kKinds), [name](std::string_view kind) {
        return name.size() > kind.size() && name.starts_with(kind);
    });
}

void RemoveLeftovers(const std::string& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;
        if (IsLeftover(it->path().filename().string()) &&
            it->symlink_status(ignored).type() == std::filesystem::file_type::regular)
            std::filesystem::remove(it->path(), ignored);
    }
}

bool IsProgramFile(std::string_view name) {
    return name == "velmain" || name == "velupd" || name == "velcli";
}
