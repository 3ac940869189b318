#include "store/SetFiles.h"

#include "store/DurableFile.h"
#include "store/FileLocks.h"
#include "store/RegularFile.h"
#include "store/Store.h"
#include "store/StoreError.h"
#include "store/WriteProblem.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Anything under the name counts, a dangling link too: a new set never replaces it.
bool nameTaken(const std::string& saveFolder, int number) {
    std::error_code error;
    return fs::exists(fs::symlink_status(fs::path(saveFolder) / SetFileName(number), error));
}

} // namespace

std::string SetFileName(int number) {
    return std::to_string(number) + ".ip6";
}

int FirstFreeSetNumber(const std::string& saveFolder, int from) {
    int number = from;
    while (nameTaken(saveFolder, number))
        ++number;
    return number;
}

std::vector<int> SavedSetNumbers(const std::string& saveFolder, std::vector<std::string>* skipped) {
    RemoveLeftoverTemporaries(saveFolder,
                              [](std::string_view target) { return target.ends_with(".ip6"); });
    std::vector<int> numbers;
    for (int number = 1; number <= kMaxListedSetNumber; ++number) {
        if (!nameTaken(saveFolder, number))
            continue;
        const std::string name = SetFileName(number);
        struct stat st {};
        if (::stat((saveFolder + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            numbers.push_back(number);
            continue;
        }
        const FileContent content = ReadRegularFile(saveFolder + name);
        if (skipped)
            skipped->push_back(name + " (" +
                               (content.status == FileContent::Status::Failed
                                    ? content.reason
                                    : "dowiązanie do pliku, którego nie ma") +
                               ")");
    }
    return numbers;
}

// The lock files go while held: a writer that waited for one finds it no longer bears the name
// and makes a new one.
bool DeleteSetFile(const std::string& setPath, std::string& error) {
    SetClaim here;
    SetClaim& claim =
        SetClaim::instance().path() == fs::absolute(setPath).lexically_normal().string()
            ? SetClaim::instance()
            : here;
    if (!claim.claim(setPath)) {
        error = "Zestawu nie można usunąć: jest otwarty w innym oknie programu Velunor 2006.";
        return false;
    }
    {
        const FileWriteLock lock(setPath);
        if (::unlink(setPath.c_str()) != 0 && errno != ENOENT) {
            error = "Nie można usunąć pliku " + setPath + ": " + FileErrorText(errno) + ".";
            return false;
        }
        ::unlink(WriteLockFileOf(setPath).c_str());
    }
    ::unlink(OpenLockFileOf(setPath).c_str());
    claim.release();
    return true;
}

std::string SetFileProblem(const std::string& setPath) {
    const FileContent content = ReadRegularFile(setPath);
    switch (content.status) {
    case FileContent::Status::Missing:
        return "Nie ma pliku zestawu " + setPath + ".";
    case FileContent::Status::Failed:
        return "Nie można odczytać pliku " + setPath + ": " + content.reason + ".";
    case FileContent::Status::Read:
        break;
    }
    return {};
}

void CreateSaveFolder(const std::string& saveFolder) {
    std::error_code error;
    fs::create_directories(saveFolder, error);
    if (!fs::is_directory(saveFolder))
        throw StoreError("Nie można utworzyć folderu " +
                         fs::absolute(saveFolder).lexically_normal().string() + ": " +
                         WriteProblem(error ? error.value() : EEXIST) + ".");
}

std::string ReadVersionDate(const std::string& folder, const std::string& fileName) {
    try {
        return Store::instance().readKey(folder + fileName, "WERSJA", "Data", "brak danych");
    } catch (const StoreError&) {
        return "brak danych";
    }
}
