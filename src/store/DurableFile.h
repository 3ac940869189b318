#pragma once

#include <string>
#include <string_view>

// Replaces a file so that it is always either the old or the new complete content, even when
// the process dies or the power fails midway: temporary file beside it, fsync, rename, fsync
// of the folder. Returns false when the file could not be written (the old one stays as it was).
bool ReplaceFileDurably(const std::string& path, std::string_view bytes);
