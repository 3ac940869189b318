#pragma once

#include <functional>
#include <string>
#include <string_view>

// Replaces a file so that it is always either the old or the new complete content, even when
// the process dies or the power fails midway: temporary file beside it, fsync, rename, fsync
// of the folder. A new file gets the mode 0666 less the process's umask; a replaced one keeps
// its mode; a read-only one or one that is no regular file is not replaced. Returns false, with
// errno telling why, when the file could not be written (the old one stays as it was). Leftovers of
// writers of the same file that were killed are removed.
bool ReplaceFileDurably(const std::string& path, std::string_view bytes);

// The name of a new temporary file for target: hidden and marked as the program's own,
// ".velunor-tmp-<target>-" and six random letters or digits, so no person's file bears it.
std::string TemporaryNameOf(const std::string& target);

// True when fileName has the form TemporaryNameOf gives; target receives the target's name.
// Only such files are ever removed as leftovers.
bool IsDurableTemporaryName(std::string_view fileName, std::string_view& target);

// Removes from folder the temporary files of ReplaceFileDurably whose target satisfies
// isTarget and that no living writer holds: what a writer killed midway left behind.
void RemoveLeftoverTemporaries(const std::string& folder,
                               const std::function<bool(std::string_view target)>& isTarget);
