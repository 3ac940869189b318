#pragma once

#include <optional>
#include <string>
#include <string_view>

// The SHA-256 of a file's bytes in lower-case hex; nothing when the file cannot be read.
std::optional<std::string> Sha256OfFile(const std::string& path);

// 64 hex digits, in either case.
bool IsSha256Text(std::string_view text);

// True when the file's SHA-256 equals the digest (hex in either case).
bool FileMatchesDigest(const std::string& path, std::string_view digest);
