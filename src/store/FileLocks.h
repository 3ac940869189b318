#pragma once

#include <string>

// Advisory locks (flock) of a file, each on a hidden file of its own beside it, so that the
// file itself can be replaced by rename while they are held:
//   ".velunor-lock-<name>"  held by a writer from reading the file to the rename of its new
//                           content; writers of one file wait for each other;
//   ".velunor-open-<name>"  held by velmain for as long as it shows the set; a second velmain
//                           does not open it.
// The lock files are the program's own; they are removed only with the set (DeleteSetFile).

std::string WriteLockFileOf(const std::string& path);
std::string OpenLockFileOf(const std::string& path);

// The writer's lock of a file, waited for. held() is false, with errno telling why, when the
// lock file could not be made (a folder without write permission, a missing folder).
class FileWriteLock {
public:
    explicit FileWriteLock(const std::string& path);
    ~FileWriteLock();
    FileWriteLock(const FileWriteLock&) = delete;
    FileWriteLock& operator=(const FileWriteLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// The set that this velmain shows. claim() takes the set's open lock without waiting and lets
// go of the set held before; it fails only while another process holds it. A set whose folder
// takes no lock file (a read-only folder) is claimed without one: nobody can write it there.
class SetClaim {
public:
    static SetClaim& instance();

    bool claim(const std::string& setPath);
    void release();
    const std::string& path() const { return path_; }

    SetClaim() = default;
    ~SetClaim();
    SetClaim(const SetClaim&) = delete;
    SetClaim& operator=(const SetClaim&) = delete;

private:
    int fd_ = -1;
    std::string path_;
};

// Takes a lock file's flock on a file that still bears its name: a remover may have unlinked the
// one opened while this waited, and a lock on an unlinked file excludes nobody. Returns the
// descriptor holding the lock, or -1 with errno (EWOULDBLOCK when `wait` is false and another
// holds it).
int LockBeside(const std::string& lockPath, bool wait);
