#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The sections of a set file whose values an operation changed: the ones named, or every section
// when the file was read anew (another writer changed it, or the operation's writes were dropped).
// Section names compare with the letter case ignored, as the file's do.
class ChangedSections {
public:
    static ChangedSections everySection();

    void add(std::string_view section);
    bool all() const { return all_; }
    bool contains(std::string_view section) const;
    // The sections named, in their folded order; empty when all() holds.
    std::vector<std::string> names() const;

private:
    bool all_ = false;
    std::map<std::string, std::string> sections_; // folded name -> name as written
};
