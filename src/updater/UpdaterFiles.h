#pragma once

#include <string>
#include <string_view>

// The updater's own files in the program folder and the names of its temporary files. None of
// them is ever a file of a version list: the lists could otherwise replace or delete them.

inline constexpr const char* kLocalList = "data041.dat";
inline constexpr const char* kServerList = "data41.dat";

// The version lists, the settings, their temporary files (their name followed by "."), and
// every temporary file of a run; letter case ignored.
bool IsUpdaterFile(std::string_view name);

// Every run names its temporary files with a token of its own: ".velupd." + token + "." + kind +
// "." + name. A new token: eight random hex digits.
std::string NewRunToken();

// A file while it is downloaded, before it takes its name.
std::string DownloadingName(std::string_view run, std::string_view name);
// A downloaded archive: never the name of an installed file.
std::string ArchiveName(std::string_view run, std::string_view archive);
// A file unpacked from its archive, waiting to replace the installed one.
std::string UnpackedName(std::string_view run, std::string_view name);

// A temporary file that a run, of this naming or of the earlier one without a token
// (".velupd.part.<name>", ".velupd.rar.<archive>", ".velupd.new.<name>"), left behind when it
// was killed.
bool IsLeftover(std::string_view name);
// Removes the leftovers from the folder: only regular files of such names. The caller holds the
// folder's lock, so no other run is using them.
void RemoveLeftovers(const std::string& folder);

// The programs of the installation: a new one must be executable.
bool IsProgramFile(std::string_view name);
