#pragma once

#include <string>
#include <vector>

// Data set files SAVE/<n>.ip6 and the version file beside the program.

constexpr int kMaxListedSetNumber = 300;

std::string SetFileName(int number);
// The smallest n >= 1 (from `from` on) for which no n.ip6 of any kind exists in the folder;
// freed numbers are reused.
int FirstFreeSetNumber(const std::string& saveFolder, int from = 1);
// The numbers 1 to 300 whose set is a regular file, ascending. Temporary files that killed
// writers left beside the sets are removed first. A set name that is no regular file (a FIFO,
// a folder) is left out; `skipped`, when given, receives a Polish line for each ("2.ip6 (to
// jest kolejka FIFO, nie zwykły plik)").
std::vector<int> SavedSetNumbers(const std::string& saveFolder,
                                 std::vector<std::string>* skipped = nullptr);
// Deletes a set file with the lock files beside it. Refused, with the reason in Polish in
// `error`, while another velmain shows the set or when the file cannot be deleted.
bool DeleteSetFile(const std::string& setPath, std::string& error);
// Why a set file cannot be worked on, in Polish: "Nie ma pliku zestawu <path>." or "Nie można
// odczytać pliku <path>: <reason>."; empty when it exists and reads.
std::string SetFileProblem(const std::string& setPath);
// Creates the folder of the sets when it is missing; throws StoreError when it cannot.
void CreateSaveFolder(const std::string& saveFolder);
// Key Data of section WERSJA, "brak danych" when the file, section or key is missing or the
// file cannot be read.
std::string ReadVersionDate(const std::string& folder, const std::string& fileName);
