#pragma once

#include <string>
#include <vector>

struct RarFile {
    std::string name;
    std::string data;
};

// A RAR 4 archive holding the files stored (not compressed), as an archiver on Windows makes it.
std::string StoredRar(const std::vector<RarFile>& files);
