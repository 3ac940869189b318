// Writes keys into one set as velcli and velmain do, one operation after another, so that
// several of it can write the same set at once: SetWriter SET NAME COUNT PER-OPERATION.
// Each operation reads what it wrote last, then writes the next keys of section NAME.
#include "store/Store.h"
#include "store/StoreBatch.h"

#include <string>

int main(int argc, char* argv[]) {
    if (argc != 5)
        return 2;
    const std::string set = argv[1];
    const std::string section = argv[2];
    const int count = std::stoi(argv[3]);
    const int perOperation = std::stoi(argv[4]);
    Store& store = Store::instance();
    for (int first = 0; first < count; first += perOperation) {
        StoreBatch operation;
        if (first > 0 && store.readKey(set, section, "K" + std::to_string(first - 1), "") !=
                             std::to_string(first - 1))
            return 1; // an own value was lost
        for (int i = first; i < first + perOperation && i < count; ++i)
            store.writeKey(set, section, "K" + std::to_string(i), std::to_string(i));
        operation.commit();
    }
    return 0;
}
