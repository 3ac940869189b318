#pragma once

#include <functional>
#include <string>
#include <string_view>

// Replaces a file so that it is always either the old or the new complete content, even when
// the process dies or the power fails midway: temporary file beside it, fsync, rename, fsync
// of the folder. A new file gets the mode 0666 less the process's umask; a replaced one keeps
// its mode. Returns false, with errno telling why, when the file could not be written (the old
// one stays as it was). Leftovers of writers of the same file that were killed are removed.
bool ReplaceFileDurably(const std::string& path, std::string_view bytes);

// True when fileName has the form of a temporary file of ReplaceFileDurably: the name of the
// file it replaces, ".", six letters or digits. target receives that name.
bool IsDurableTemporaryName(std::string_view fileName, std::string_view& target);

// Removes from folder the temporary files of ReplaceFileDurably whose target satisfies
// isTarget and that no living writer holds: what a writer killed midway left behind.
void RemoveLeftoverTemporaries(const std::string& folder,
                               const std::function<bool(std::string_view target)>& isTarget);
