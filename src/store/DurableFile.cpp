#include "store/DurableFile.h"

#include "store/RegularFile.h"

#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kTemporaryMark = ".velunor-tmp-";
constexpr std::size_t kRandomLength = 6;
constexpr int kNameAttempts = 100;

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A read-only set stays read-only, also for root, who could otherwise rename over it; a special
// file is never replaced. mode is the file's mode when it exists.
bool mayReplace(const std::string& path, mode_t& mode, bool& exists) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT;
    exists = true;
    mode = st.st_mode & 07777;
    if (!WhyNotReplaceable(path).empty()) {
        const bool readOnlyDisk = ::access(path.c_str(), W_OK) != 0 && errno == EROFS;
        errno = !S_ISREG(st.st_mode) ? EISDIR : readOnlyDisk ? EROFS : EACCES;
        return false;
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const auto folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

void syncFolder(const std::string& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

std::string randomSuffix() {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
    std::string suffix(kRandomLength, ' ');
    for (auto& c : suffix)
        c = kAlphabet[pick(random)];
    return suffix;
}

// Creates the temporary file locked by this writer, so that nobody takes it for a leftover. The
// mode 0666 lets the kernel apply the umask, as for any new file. A remover may have unlinked
// the file between its creation and the lock; then another name is tried.
int createTemporary(const std::string& path, std::string& temporary) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary = (std::filesystem::path(folderOf(path)) /
                     TemporaryNameOf(std::filesystem::path(path).filename().string()))
                        .string();
        const int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        struct stat st {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Removes the file when no writer holds it. The lock is taken on the open file, so a writer
// that renamed it over its target in the meantime keeps its file: the name is gone by then.
void removeIfAbandoned(int folderFd, const char* name) {
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlinkat(folderFd, name, 0);
    ::close(fd);
}

} // namespace

std::string TemporaryNameOf(const std::string& target) {
    return std::string(kTemporaryMark) + target + "-" + randomSuffix();
}

bool IsDurableTemporaryName(std::string_view fileName, std::string_view& target) {
    if (!fileName.starts_with(kTemporaryMark) ||
        fileName.size() < kTemporaryMark.size() + kRandomLength + 2)
        return false;
    const auto dash = fileName.size() - kRandomLength - 1;
    if (fileName[dash] != '-')
        return false;
    for (const char c : fileName.substr(dash + 1))
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    target = fileName.substr(kTemporaryMark.size(), dash - kTemporaryMark.size());
    return true;
}

void RemoveLeftoverTemporaries(const std::string& folder,
                               const std::function<bool(std::string_view target)>& isTarget) {
    const auto close = [](DIR* d) { ::closedir(d); };
    const std::unique_ptr<DIR, decltype(close)> dir(::opendir(folder.c_str()), close);
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string_view target;
        if (IsDurableTemporaryName(entry->d_name, target) && isTarget(target))
            removeIfAbandoned(::dirfd(dir.get()), entry->d_name);
    }
}

bool ReplaceFileDurably(const std::string& path, std::string_view bytes) {
    mode_t mode = 0;
    bool exists = false;
    if (!mayReplace(path, mode, exists))
        return false;
    const auto name = std::filesystem::path(path).filename().string();
    RemoveLeftoverTemporaries(folderOf(path),
                              [&name](std::string_view target) { return target == name; });
    std::string temporary;
    const int fd = createTemporary(path, temporary);
    if (fd < 0)
        return false;
    // The lock is held until the file carries the target's name, so no remover takes it.
    const bool written = writeAll(fd, bytes) && (!exists || ::fchmod(fd, mode) == 0) &&
                         ::fsync(fd) == 0 && ::rename(temporary.c_str(), path.c_str()) == 0;
    const int failure = errno;
    if (!written)
        ::unlink(temporary.c_str());
    ::close(fd);
    if (!written) {
        errno = failure;
        return false;
    }
    syncFolder(path);
    return true;
}
