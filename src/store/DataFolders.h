#pragma once

#include <string>

// Where a copy of the program keeps what it writes.
//
// A portable copy (a program folder the user may write, as a clone's build/bin or an unpacked
// folder) keeps everything beside the programs: the sets in SAVE/, its settings in the program
// folder, and velupd updates that folder. An installed copy (its program folder carries the
// marker that the install rules put there) leaves updating to the system's package manager; it,
// and any copy in a folder the user may not write, keeps the sets in the user's data folder and
// its settings in the user's config folder, after the XDG base directories.

// The file the install rules put beside the installed programs.
inline constexpr const char* kInstalledMarker = "velunor2006.installed";

bool IsInstalledCopy(const std::string& programFolder);
// An installed copy, or one whose program folder the user may not write.
bool KeepsDataInUserFolders(const std::string& programFolder);

// What velmain and velupd say instead of updating an installed copy.
inline constexpr const char* kUpdatedBySystemNotice =
    "Program Velunor 2006 zainstalowany w systemie jest aktualizowany przez systemowy menedżer "
    "pakietów. Aktualizację należy wykonać jego poleceniem, np. apt upgrade.";

// $XDG_DATA_HOME/velunor2006/ ($HOME/.local/share/velunor2006/ when unset or not absolute).
std::string UserDataFolder();
// $XDG_CONFIG_HOME/velunor2006/ ($HOME/.config/velunor2006/ when unset or not absolute).
std::string UserConfigFolder();

// Creates the folder and the missing folders above it with mode 0700, as the XDG base
// directories ask; a folder that exists keeps its mode. False, with errno, when it cannot.
bool CreatePrivateFolder(const std::string& folder);
