#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

// A folder that can be made read-only or full in a way that holds for root too: a small file
// system of its own mounted over it. Only root may mount one; for anyone else a folder without
// write permission is read-only already, and a full disk cannot be made.
class SmallFileSystem {
public:
    explicit SmallFileSystem(std::string folder)
        : folder_(std::move(folder)) {
        if (::geteuid() == 0 &&
            ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=256k,mode=0755") == 0)
            mounted_ = true;
    }
    ~SmallFileSystem() {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
        else
            ::chmod(folder_.c_str(), 0755);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool canMakeReadOnly() const { return mounted_ || ::geteuid() != 0; }
    bool canFill() const { return mounted_; }

    bool makeReadOnly() const {
        if (!mounted_)
            return ::chmod(folder_.c_str(), 0555) == 0;
        return ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    bool makeWritable() const {
        if (!mounted_)
            return ::chmod(folder_.c_str(), 0755) == 0;
        return ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT, "size=256k") == 0;
    }
    // Takes every free block.
    void fill() const {
        struct statvfs fs {};
        if (::statvfs(folder_.c_str(), &fs) != 0)
            return;
        std::ofstream(folder_ + "/zapas.bin", std::ios::binary)
            << std::string(fs.f_bavail * fs.f_bsize, 'z');
    }
    void empty() const { ::unlink((folder_ + "/zapas.bin").c_str()); }

private:
    std::string folder_;
    bool mounted_ = false;
};
