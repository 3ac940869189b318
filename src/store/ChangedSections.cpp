#include "store/ChangedSections.h"

#include "store/Windows1250.h"

namespace {

std::string folded(std::string_view section) {
    const auto bytes = Windows1250::fromUtf8(section);
    return Windows1250::foldCase(bytes ? *bytes : section);
}

} // namespace

ChangedSections ChangedSections::everySection() {
    ChangedSections changed;
    changed.all_ = true;
    return changed;
}

void ChangedSections::add(std::string_view section) {
    sections_.try_emplace(folded(section), section);
}

bool ChangedSections::contains(std::string_view section) const {
    return all_ || sections_.contains(folded(section));
}

std::vector<std::string> ChangedSections::names() const {
    std::vector<std::string> names;
    for (const auto& [key, name] : sections_)
        names.push_back(name);
    return names;
}
