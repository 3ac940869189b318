#include "store/DataFolders.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string baseFolder(const char* variable, const char* fallbackBelowHome) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/')
        return value;
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] == '/' ? home : "/tmp") + fallbackBelowHome;
}

std::string withProgramFolder(std::string base) {
    if (!base.ends_with('/'))
        base += '/';
    return base + "velunor2006/";
}

} // namespace

bool IsInstalledCopy(const std::string& programFolder) {
    std::error_code error;
    return std::filesystem::exists(programFolder + kInstalledMarker, error);
}

bool KeepsDataInUserFolders(const std::string& programFolder) {
    return IsInstalledCopy(programFolder) || access(programFolder.c_str(), W_OK) != 0;
}

std::string UserDataFolder() {
    return withProgramFolder(baseFolder("XDG_DATA_HOME", "/.local/share"));
}

std::string UserConfigFolder() {
    return withProgramFolder(baseFolder("XDG_CONFIG_HOME", "/.config"));
}

bool CreatePrivateFolder(const std::string& folder) {
    std::string path;
    for (const auto& part : std::filesystem::path(folder)) {
        path = (std::filesystem::path(path) / part).string();
        if (part == "/" || part.empty())
            continue;
        if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0)
        return false;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}
