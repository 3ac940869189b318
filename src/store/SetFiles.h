#pragma once

#include <string>
#include <vector>

// Data set files SAVE/<n>.ip6 and the version file beside the program.

constexpr int kMaxListedSetNumber = 300;

std::string SetFileName(int number);
// The smallest n >= 1 for which n.ip6 does not exist in the folder; freed numbers are reused.
int FirstFreeSetNumber(const std::string& saveFolder);
// The numbers 1 to 300 whose set file exists, ascending. Temporary files that killed writers
// left beside the sets are removed first.
std::vector<int> SavedSetNumbers(const std::string& saveFolder);
// Creates the folder of the sets when it is missing; throws StoreError when it cannot.
void CreateSaveFolder(const std::string& saveFolder);
// Key Data of section WERSJA, "brak danych" when the file, section or key is missing.
std::string ReadVersionDate(const std::string& folder, const std::string& fileName);
