#include "calc/WarnedFields.h"

std::vector<std::string> WarnedFields(const ValidationMessages& list,
                                      const std::function<bool(std::string_view)>& pageHasField) {
    std::vector<std::string> named;
    for (const MessageEntry& entry : list.entries())
        named.push_back(entry.field);
    for (const DataWarning& warning : list.warnings())
        named.push_back(warning.field());
    std::vector<std::string> fields;
    for (std::string field : named) {
        if (field == "P6" || field == "P8")
            field += 'a';
        if (field == "P28" && !pageHasField(field))
            field = "P28a";
        if (!field.empty() && pageHasField(field))
            fields.push_back(field);
    }
    return fields;
}
