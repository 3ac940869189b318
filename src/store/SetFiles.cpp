#include "store/SetFiles.h"

#include "store/DurableFile.h"
#include "store/Store.h"
#include "store/StoreError.h"
#include "store/WriteProblem.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

bool setExists(const std::string& saveFolder, int number) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(saveFolder) / SetFileName(number), error);
}

} // namespace

std::string SetFileName(int number) {
    return std::to_string(number) + ".ip6";
}

int FirstFreeSetNumber(const std::string& saveFolder) {
    int number = 1;
    while (setExists(saveFolder, number))
        ++number;
    return number;
}

std::vector<int> SavedSetNumbers(const std::string& saveFolder) {
    RemoveLeftoverTemporaries(saveFolder,
                              [](std::string_view target) { return target.ends_with(".ip6"); });
    std::vector<int> numbers;
    for (int number = 1; number <= kMaxListedSetNumber; ++number)
        if (setExists(saveFolder, number))
            numbers.push_back(number);
    return numbers;
}

void CreateSaveFolder(const std::string& saveFolder) {
    std::error_code error;
    std::filesystem::create_directories(saveFolder, error);
    if (!std::filesystem::is_directory(saveFolder))
        throw StoreError("Nie można utworzyć folderu " +
                         std::filesystem::absolute(saveFolder).lexically_normal().string() + ": " +
                         WriteProblem(error ? error.value() : EEXIST) + ".");
}

std::string ReadVersionDate(const std::string& folder, const std::string& fileName) {
    return Store::instance().readKey(folder + fileName, "WERSJA", "Data", "brak danych");
}
