#pragma once

#include "catalogue/FormCatalogue.h"

#include <array>
#include <string>
#include <string_view>

// Process-wide state of velmain, read by every subsystem.

// The folder of the running program, with a trailing "/".
extern std::string ProgramFolder;
// Where the sets (SAVE/) and the settings the program writes live, each with a trailing "/":
// empty for a portable copy, which keeps both in ProgramFolder; the user's data and config
// folders for an installed copy.
extern std::string DataFolder;
extern std::string SettingsFolder;
// The bare name of the open data set ("3.ip6"); empty while none is open.
extern std::string CurrentSetFile;

extern Declaration DeclarationKind;

constexpr int kMainPageCount = kFormCount;
// The first pages of the forms by form index (PIT28a ... PITZGa, PITMa_M, PITXa_M).
extern const std::array<std::string_view, kMainPageCount> MainPageTable;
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

// The SAVE/ folder in DataFolder, or in ProgramFolder while DataFolder is empty.
std::string SaveFolder();
// Sets DataFolder and SettingsFolder for the copy in ProgramFolder (see store/DataFolders.h) and
// creates the SAVE/ folder when it is missing, mode 0700 in the user's data folder. Throws
// StoreError when it cannot be made.
void ChooseDataFolders();
// SettingsFolder, or ProgramFolder while it is empty: where settings the program writes live.
std::string WritableSettingsFolder();
// The file of the open set: SAVE/CurrentSetFile, or the file named by UseDataSetFile. The text
// stands until the next call.
const std::string& DataSetPath();
// Works on a set file given by its path (velcli); an empty path goes back to SAVE/CurrentSetFile.
void UseDataSetFile(const std::string& path);
