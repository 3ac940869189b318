#pragma once

#include <array>
#include <string>
#include <string_view>

// Process-wide state of velmain, read by every subsystem.

// The folder of the running program, with a trailing "/".
extern std::string ProgramFolder;
// The bare name of the open data set ("3.ip6"); empty while none is open.
extern std::string CurrentSetFile;

enum class Declaration { None, PIT28, PIT36, PIT36L, PIT37, PIT38, PIT40 };
extern Declaration DeclarationKind;

constexpr int kMainPageCount = 18;
constexpr std::array<std::string_view, kMainPageCount> MainPageTable = {
    "PIT28a", "PIT36a", "PIT36La", "PIT37a", "PIT38a",  "PIT40a",  "PITBa",  "PITDa",   "PITMa",
    "PITOa",  "PITXa",  "PITZa",   "PIT2Ka", "PIT28Aa", "PIT28Ba", "PITZGa", "PITMa_M", "PITXa_M"};
// Which forms the open set may contain, one flag per MainPageTable entry.
extern std::array<bool, kMainPageCount> AllowedForms;

// The kind stored under MAIN/PIT ("PIT28" ...); None for any other text.
Declaration DeclarationFromText(std::string_view text);
std::string_view DeclarationText(Declaration kind);
std::array<bool, kMainPageCount> AllowedFormsOf(Declaration kind);
// Sets DeclarationKind and replaces AllowedForms by the kind's row.
void SetDeclarationKind(Declaration kind);

// Index in MainPageTable, searched from 17 down to 0 with case-sensitive names; -1 if absent.
int MainPageIndexOf(std::string_view pageName);

// ProgramFolder + "SAVE/".
std::string SaveFolder();
// The file of the open set: SAVE/CurrentSetFile, or the file named by UseDataSetFile. The text
// stands until the next call.
const std::string& DataSetPath();
// Works on a set file given by its path (velcli); an empty path goes back to SAVE/CurrentSetFile.
void UseDataSetFile(const std::string& path);
