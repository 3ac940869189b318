/*
 * Fills a declaration's attachment count positions from the sections present in a set. A single
 * table links a declaration section and field to the attachment counted there, and both public
 * functions scan it: one names the fields, the other counts and writes them. Sharing the table
 * keeps the positions reported as computed equal to those written. A section without rows yields
 * an empty list and no writes.
 */
#include "fields/AttachmentCounts.h"

#include "fields/FieldHelpers.h"
#include "fields/InstanceList.h"
#include "fields/Taxation.h"
#include "session/ProgramState.h"

namespace {

struct CountedAttachment {
    std::string_view declaration; // its section
    std::string_view field;
    std::string_view attachment; // the first instance's section: PITOa, PITMa_M
};

constexpr CountedAttachment kCounts[] = {
    {"PIT28a", "p124", "PIT28Aa"}, {"PIT28a", "p125", "PIT28Ba"}, {"PIT28a", "p126", "PITOa"},
    {"PIT28a", "p127", "PITDa"},   {"PIT28a", "p128", "PIT2Ka"},

    {"PIT36a", "p193", "PITBa"},   {"PIT36a", "p194", "PITDa"},   {"PIT36a", "p195", "PITMa"},
    {"PIT36a", "p196", "PITMa_M"}, {"PIT36a", "p197", "PITOa"},   {"PIT36a", "p198", "PITXa"},
    {"PIT36a", "p199", "PITXa_M"}, {"PIT36a", "p200", "PITZa"},   {"PIT36a", "p201", "PITZGa"},
    {"PIT36a", "p202", "PIT2Ka"},

    {"PIT36La", "p102", "PITBa"},  {"PIT36La", "p103", "PITDa"},  {"PIT36La", "p104", "PITXa"},
    {"PIT36La", "p105", "PITZa"},  {"PIT36La", "p106", "PITZGa"}, {"PIT36La", "p107", "PIT2Ka"},

    {"PIT37a", "p116", "PITOa"},   {"PIT37a", "p117", "PITDa"},   {"PIT37a", "p118", "PIT2Ka"},

    {"PIT38a", "p39", "PITZGa"},   {"PIT38a", "p40", "PITXa"},    {"PIT38a", "p41", "PITXa_M"},
};

bool severalCopies(std::string_view attachment) {
    return attachment == "PITBa" || attachment == "PITOa" || attachment == "PITZGa";
}

int countOf(std::string_view attachment, const SetFile& set) {
    // Permission comes from the global AllowedForms, not from `set`; a negative index must be
    // caught before it is used as a subscript.
    const int index = MainPageIndexOf(attachment);
    if (index < 0 || !AllowedForms[std::size_t(index)])
        return 0;
    // A spouse section left in the set counts as 0 under individual taxation.
    if (attachment.ends_with("_M") && !JointTaxation(set))
        return 0;
    // With PITOa and PITOa_1 in the set this gives 2. Forms outside severalCopies must not be
    // listed this way: PITXa_M shares the name PITXa before "_", so the taxpayer's count would
    // include the spouse's sheet.
    if (severalCopies(attachment))
        return static_cast<int>(ListInstances(attachment, set).size());
    return SectionExists(attachment, set) ? 1 : 0;
}

} // namespace

std::vector<std::string> AttachmentCountFields(std::string_view section) {
    std::vector<std::string> fields;
    for (const CountedAttachment& count : kCounts)
        if (count.declaration == section)
            fields.emplace_back(count.field);
    return fields;
}

void WriteAttachmentCounts(const SetFile& set, std::string_view section) {
    for (const CountedAttachment& count : kCounts)
        if (count.declaration == section)
            WriteField(count.field, std::to_string(countOf(count.attachment, set)), section, set);
}
