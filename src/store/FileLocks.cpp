#include "store/FileLocks.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string besideWithPrefix(const std::string& path, const char* prefix) {
    const std::filesystem::path file(path);
    return (file.parent_path() / (prefix + file.filename().string())).string();
}

bool stillNamed(int fd, const std::string& lockPath) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(lockPath.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

std::string WriteLockFileOf(const std::string& path) {
    return besideWithPrefix(path, ".velunor-lock-");
}

std::string OpenLockFileOf(const std::string& path) {
    return besideWithPrefix(path, ".velunor-open-");
}

int LockBeside(const std::string& lockPath, bool wait) {
    for (;;) {
        // Whatever bears the name, opening it never waits. Read-only: a lock needs no more, and
        // an open set then keeps no file of its folder open for writing.
        const int fd = ::open(lockPath.c_str(),
                              O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0)
            return -1;
        int locked;
        do
            locked = ::flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB);
        while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return -1;
        }
        if (stillNamed(fd, lockPath))
            return fd;
        ::close(fd);
    }
}

FileWriteLock::FileWriteLock(const std::string& path)
    : fd_(LockBeside(WriteLockFileOf(path), true)) {}

FileWriteLock::~FileWriteLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

SetClaim& SetClaim::instance() {
    static SetClaim claim;
    return claim;
}

SetClaim::~SetClaim() {
    release();
}

bool SetClaim::claim(const std::string& setPath) {
    const std::string key = std::filesystem::absolute(setPath).lexically_normal().string();
    if (fd_ >= 0 && key == path_)
        return true;
    const int fd = LockBeside(OpenLockFileOf(key), false);
    if (fd < 0 && errno == EWOULDBLOCK)
        return false;
    release();
    fd_ = fd;
    path_ = key;
    return true;
}

void SetClaim::release() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    path_.clear();
}
