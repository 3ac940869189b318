#include "store/FormInstances.h"

#include "store/Store.h"
#include "store/StoreBatch.h"
#include "store/Windows1250.h"

#include <algorithm>

namespace {

bool isSection(const std::vector<std::string>& sections, const std::string& name) {
    const auto folded = Windows1250::foldCase(name);
    return std::ranges::any_of(sections, [&folded](const std::string& section) {
        return Windows1250::foldCase(section) == folded;
    });
}

} // namespace

std::string FirstFreeInstanceName(const std::string& setPath, const std::string& firstPage,
                                  const std::vector<std::string>& openWindows) {
    const auto sections = Store::instance().sectionNames(setPath);
    std::string name = firstPage;
    for (int k = 1; isSection(sections, name) || std::ranges::count(openWindows, name) > 0; ++k)
        name = firstPage + "_" + std::to_string(k);
    return name;
}

int NewPitONumber(const std::string& setPath) {
    return Store::instance().countInstances(setPath, "PITOa") + 1;
}

void CreatePitOInstance(const std::string& setPath, const std::string& section) {
    Store& store = Store::instance();
    StoreBatch batch;
    const int number = NewPitONumber(setPath);
    const std::string p1 = store.readKey(setPath, "PITOa", "P1", "");
    const std::string p2 = store.readKey(setPath, "PITOa", "P2", "");
    store.writeKey(setPath, section, "P4", std::to_string(number));
    store.writeKey(setPath, section, "P1", p1);
    store.writeKey(setPath, section, "P2", p2);
    batch.commit();
}
