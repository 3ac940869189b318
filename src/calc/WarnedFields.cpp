#include "calc/WarnedFields.h"

std::vector<std::string> WarnedFields(const ValidationMessages& list,
                                      const std::function<bool(std::string_view)>& pageHasField) {
    std::vector<std::string> fields;
    for (const MessageEntry& entry : list.entries()) {
        std::string field = entry.field;
        if (field == "P6" || field == "P8")
            field += 'a';
        if (field == "P28" && !pageHasField(field))
            field = "P28a";
        if (!field.empty() && pageHasField(field))
            fields.push_back(field);
    }
    return fields;
}
