#include "updater/UpdaterFiles.h"

#include "updater/UpdateSettings.h"

#include <algorithm>
#include <cctype>

namespace {

// Every temporary file of a run starts so.
constexpr std::string_view kTemporaryPrefix = ".velupd.";

std::string lower(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

} // namespace

bool IsUpdaterFile(std::string_view name) {
    const auto lowered = lower(name);
    if (lowered.starts_with(kTemporaryPrefix))
        return true;
    for (const std::string_view own : {kLocalList, kServerList, kSettingsFile})
        if (lowered == own || (lowered.starts_with(own) && lowered[own.size()] == '.'))
            return true;
    return false;
}

std::string DownloadingName(std::string_view name) {
    return std::string(kTemporaryPrefix) + "part." + std::string(name);
}

std::string ArchiveName(std::string_view archive) {
    return std::string(kTemporaryPrefix) + "rar." + std::string(archive);
}

std::string UnpackedName(std::string_view name) {
    return std::string(kTemporaryPrefix) + "new." + std::string(name);
}

bool IsProgramFile(std::string_view name) {
    return name == "velmain" || name == "velupd" || name == "velcli";
}
