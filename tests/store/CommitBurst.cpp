// Commits one state of a set after another, as fast as it can, until it is killed.
#include "CommitBurstState.h"
#include "store/Store.h"
#include "store/StoreBatch.h"

#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2)
        return 2;
    const std::string set = argv[1];
    Store& store = Store::instance();
    for (int i = std::stoi(store.readKey(set, "MAIN", "COUNTER", "0")) + 1;; ++i) {
        StoreBatch batch;
        ApplyCommitBurstState(
            i,
            [&](const std::string& section, const std::string& key, const std::string& value) {
                store.writeKey(set, section, key, value);
            },
            [&](const std::string& section) { store.eraseSection(set, section); });
        batch.commit();
    }
}
