#include "store/WriteProblem.h"

#include <cerrno>

std::string WriteProblem(int errorNumber) {
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return "brak miejsca na dysku";
    case EROFS:
        return "dysk jest tylko do odczytu";
    case EACCES:
    case EPERM:
        return "brak prawa zapisu";
    case ENOENT:
        return "nie ma folderu, w którym miałby się znaleźć";
    case ENOTDIR:
        return "w ścieżce jest plik w miejscu folderu";
    case EISDIR:
        return "pod tą nazwą jest folder";
    case EEXIST:
        return "pod tą nazwą jest już plik";
    case ENAMETOOLONG:
        return "nazwa pliku jest za długa";
    case EIO:
        return "błąd odczytu lub zapisu dysku";
    default:
        return "błąd zapisu na dysku (kod " + std::to_string(errorNumber) + ")";
    }
}

std::string NotWrittenText(const std::string& path, int errorNumber) {
    return "Nie można zapisać pliku " + path + ": " + WriteProblem(errorNumber) + ".";
}
