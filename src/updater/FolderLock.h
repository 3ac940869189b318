#pragma once

#include <string>

// Keeps other updates out of the program folder while it lives: an advisory lock (flock) on the
// folder itself, which needs no file of its own and works in a read-only folder too. On a file
// system without such locks the update goes on unlocked, as before.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Another update holds the folder.
    bool busy() const { return busy_; }

private:
    int fd_ = -1;
    bool busy_ = false;
};
