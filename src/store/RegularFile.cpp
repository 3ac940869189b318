#include "store/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileStamp stampOf(const struct stat& st) {
    return {true,
            st.st_dev,
            st.st_ino,
            st.st_size,
            st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec,
            st.st_ctim.tv_sec * 1'000'000'000LL + st.st_ctim.tv_nsec};
}

// Why a file of this kind is no regular file; empty for a regular one.
std::string notRegular(mode_t mode) {
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return "to jest folder, nie plik";
    if (S_ISFIFO(mode))
        return "to jest kolejka FIFO, nie zwykły plik";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "to jest urządzenie, nie zwykły plik";
    if (S_ISSOCK(mode))
        return "to jest gniazdo, nie zwykły plik";
    return "to nie jest zwykły plik";
}

bool missing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

FileContent failed(std::string reason) {
    FileContent content;
    content.status = FileContent::Status::Failed;
    content.reason = std::move(reason);
    return content;
}

} // namespace

std::string FileErrorText(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "brak prawa dostępu do pliku";
    case EISDIR:
        return "to jest folder, nie plik";
    case EIO:
        return "błąd odczytu lub zapisu dysku";
    case ENOSPC:
    case EDQUOT:
        return "brak miejsca na dysku";
    case EROFS:
        return "dysk jest tylko do odczytu";
    case ENOENT:
    case ENOTDIR:
        return "plik lub folder nie istnieje";
    case ELOOP:
        return "zbyt wiele dowiązań symbolicznych";
    case ENAMETOOLONG:
        return "nazwa pliku jest za długa";
    case EMFILE:
    case ENFILE:
        return "otwarto zbyt wiele plików";
    case ENOMEM:
        return "brak pamięci";
    default:
        return "błąd systemu nr " + std::to_string(error);
    }
}

FileStamp StampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    return stampOf(st);
}

FileContent ReadRegularFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return missing(errno) ? FileContent{} : failed(FileErrorText(errno));
    if (std::string why = notRegular(st.st_mode); !why.empty())
        return failed(why);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return missing(errno) ? FileContent{} : failed(FileErrorText(errno));
    FileContent content;
    content.status = FileContent::Status::Read;
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return failed(FileErrorText(error));
    }
    // Swapped for a special file since the look above: refused all the same.
    if (std::string why = notRegular(st.st_mode); !why.empty()) {
        ::close(fd);
        return failed(why);
    }
    content.stamp = stampOf(st);
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return failed(FileErrorText(error));
        }
        if (n == 0)
            break;
        content.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

std::string WhyNotReplaceable(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    if (std::string why = notRegular(st.st_mode); !why.empty())
        return why;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0)
        return "plik jest tylko do odczytu";
    return {};
}
