#include "catalogue/FieldLists.h"

#include <algorithm>

std::vector<std::string> ExpandFieldList(std::string_view list) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start < list.size()) {
        const auto end = std::min(list.find(',', start), list.size());
        std::string item(list.substr(start, end - start));
        item.erase(0, item.find_first_not_of(' '));
        item.erase(item.find_last_not_of(' ') + 1);
        if (const auto dash = item.find('-'); dash != std::string::npos) {
            const int from = std::stoi(item.substr(1, dash - 1));
            const int to = std::stoi(item.substr(dash + 2));
            for (int n = from; n <= to; ++n)
                fields.push_back("p" + std::to_string(n));
        } else if (!item.empty()) {
            fields.push_back(item);
        }
        start = end + 1;
    }
    return fields;
}
