#pragma once

#include <string>
#include <sys/types.h>

// What tells one version of a file from another: a replaced file has another inode, a
// rewritten or chmod-ed one other times.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file the path names now; `exists` false when there is none.
FileStamp StampOf(const std::string& path);

struct FileContent {
    enum class Status { Read, Missing, Failed };
    Status status = Status::Missing;
    std::string bytes;
    std::string reason; // why it failed, in Polish ("brak prawa odczytu")
    FileStamp stamp;
};

// Reads a whole file that must be a regular one. A special file (a FIFO, a device, a folder) is
// refused without waiting on it: its kind is looked at before it is opened, and it is opened so
// that it cannot block. A path whose file or folder does not exist is Missing.
FileContent ReadRegularFile(const std::string& path);

// Why an existing file may not be replaced by a program's output, in Polish ("to jest kolejka
// FIFO, nie zwykły plik", "plik jest tylko do odczytu"); empty when it may, or when there is
// none. A file without any write permission stays read-only also for root.
std::string WhyNotReplaceable(const std::string& path);

// The reason of a failed file operation, in Polish.
std::string FileErrorText(int error);
