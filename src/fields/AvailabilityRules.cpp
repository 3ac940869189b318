/*
 * Decides which fields of a page accept input, from a table of rules that each pair a window name
 * and a field list with a condition. ApplyAvailabilityRules walks the table from top to bottom,
 * evaluates the condition of each matching rule and passes the result to the page through
 * FieldAvailability. Conditions read the open set and the allowed forms at the time of the call,
 * so the result follows the current state. Rules for the same window build on each other, which
 * makes their order significant. Attachment counts and two PIT-28 fields are then handled through
 * setPlain.
 */
#include "fields/AvailabilityRules.h"

#include "catalogue/FieldLists.h"
#include "fields/AttachmentCounts.h"
#include "fields/FieldHelpers.h"
#include "fields/Taxation.h"

#include <functional>
#include <vector>

namespace {

bool firstPitO(const std::string& window) {
    // P4 is read from the window's own section, so each PIT/O copy is judged by its own number; a
    // missing or unreadable P4 gives 0 and the condition is false.
    return ReadFieldNumber("P4", "0", window) == 1;
}

struct Rule {
    std::string_view window; // the window's name, or its name before "_" for attachments
    // When true, a copy such as PITOa_1 follows the rules written for PITOa.
    bool byFirstPage;
    std::string_view fields; // "p2, p21-p32, p33a"
    std::function<bool(const std::string& window)> available;
    bool keep = false; // a field already unavailable stays so
};

const std::vector<Rule>& rules() {
    // Built once, on the first call; the string views stay valid because they point at literals. A
    // later rule without `keep` overwrites what an earlier one set for the same field, so a `keep`
    // rule has to come after the rules it narrows.
    static const std::vector<Rule> table = {
        {"PIT36a", false,
         "p2, p21-p32, p33a, p34a, p35a, p36a, p38, p82, p83, p86, p87, p89, p90, p91, p94, "
         "p95, p96, p97, p100, p101, p102, p105, p106, p107, p110, p111, p112, p115, p116, "
         "p117, p120, p126, p128, p130, p132, p134, p138, p141, p146, p148, p150, p152, p154, "
         "p156, p158, p161, p166, p169, p171, p177, p186, p188, p192",
         [](const std::string&) { return JointTaxation(); }},
        {"PIT37a", false,
         "p2, p21-p32, p60, p61, p64, p65, p67, p68, p69, p72, p73, p74, p77, p78, p79, p82, "
         "p88, p92, p103, p105",
         [](const std::string&) { return JointTaxation(); }},
        {"PIT28a", false, "p108, p111-p121, p123",
         [](const std::string&) { return Pit28Choice107() != 1; }},
        {"PIT28a", false, "p105, p106",
         [](const std::string&) {
             // Choice 1 closes this group and the one above, choice 2 closes just this one, and 0
             // leaves both open.
             const int choice = Pit28Choice107();
             return choice != 1 && choice != 2;
         }},
        {"PITDa", false, "p2, p16-p27, p32, p34, p42, p44, p51, p53",
         [](const std::string&) { return TaxationMethod() != TaxMethod::SingleParent; }},
        {"PITOa", true, "p21, p22",
         [](const std::string&) { return DeclarationIndex() != FormIndex(Form::PIT28); }},
        {"PITOa", true,
         "p2, p8, p9, p10, p12, p14, p16, p18, p20, p22, p25, p29, p31, p34, p49, p62",
         [](const std::string&) { return JointTaxation(); }},
        {"PITOa", true, "p1, p2, p5-p10, p11-p25, p28-p34", firstPitO, true},
        {"PITZGa", true, "p9-p26",
         [](const std::string&) { return DeclarationIndex() == FormIndex(Form::PIT36); }},
        {"PITZGa", true, "p30, p31",
         [](const std::string&) {
             const int index = DeclarationIndex();
             return index == FormIndex(Form::PIT36) || index == FormIndex(Form::PIT36L);
         }},
        {"PITZa", false, "p6, p7, p10, p11, p14, p15",
         [](const std::string&) { return DeclarationIndex() != FormIndex(Form::PIT36L); }},
        {"PIT2Ka", false, "p2, p15-p26",
         [](const std::string&) { return TaxationMethod() != TaxMethod::SingleParent; }},
    };
    return table;
}

bool ruleApplies(const Rule& rule, const std::string& windowName) {
    const std::string name = rule.byFirstPage ? SplitAt(windowName, '_', '1') : windowName;
    return name == rule.window;
}

} // namespace

void ApplyAvailabilityRules(const std::string& windowName, FieldAvailability& page) {
    for (const Rule& rule : rules()) {
        if (!ruleApplies(rule, windowName))
            continue;
        // The full window name is passed even when the rule matched on the part before "_", since
        // the condition may read that copy's section.
        const bool available = rule.available(windowName);
        for (const auto& field : ExpandFieldList(rule.fields)) {
            if (!page.hasField(field))
                continue;
            // With `keep` a rule can close a field but not reopen it: p2 of PITOa, closed by the
            // joint taxation rule, stays closed even when P4 is 1.
            page.setAvailable(field, available && (!rule.keep || page.isAvailable(field)));
        }
    }
    // The attachment counts are the program's: the set's instances decide them.
    for (const std::string& field : AttachmentCountFields(windowName))
        if (page.hasField(field))
            page.setPlain(field, true);
    // PIT-28: p109 and p110 take entries only for the choice of art. 11 ust. 2 (p107b).
    if (windowName == "PIT28a")
        for (const char* field : {"p109", "p110"})
            if (page.hasField(field))
                page.setPlain(field, Pit28Choice107() != 2);
}
