/*
 * Lists the fields that belong to the spouse on several forms and tells whether any of them holds
 * data. SpouseDataHeld picks the lists for the current declaration, then goes on to the
 * attachments, and stops at the first field that counts as filled. What counts as filled is
 * decided in holdsValue alone, so a change there affects every form.
 */
#include "calc/SpouseFields.h"

#include "calc/PositionRange.h"
#include "fields/FieldHelpers.h"
#include "fields/InstanceList.h"
#include "fields/Taxation.h"
#include "session/ProgramState.h"
#include "text/TextForms.h"

namespace {

// Judges a field by its trimmed text: blank text, an unticked box and a zero amount all count as
// no data, so a form with calculated zeros does not look filled in.
bool holdsValue(const std::string& field, const std::string& section) {
    const std::string text = TrimText(ReadField(field, "", section));
    if (text.empty())
        return false;
    // Bracketed text is a tick box and must be handled before the number test. Only "[X]" counts;
    // an empty box such as "[ ]" does not.
    if (text.starts_with('['))
        return text == "[X]";
    return TextToNumber(text, 1) != 0;
}

bool anyHeld(const std::vector<std::string>& fields, const std::string& section) {
    for (const std::string& field : fields)
        if (holdsValue(field, section))
            return true;
    return false;
}

// The first list is taken by value, so appending to it changes a copy and leaves the shared static
// lists as they are.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// The list is built on the first call and then shared by reference for the rest of the program, as
// in the other list functions here. The order does not affect the search in SpouseDataHeld, which
// only asks whether any field is filled.
const std::vector<std::string>& Pit36SpouseFields() {
    static const std::vector<std::string> fields = {
        "p2",   "p21",  "p22",  "p23",  "p24",  "p25",  "p26",  "p27",  "p28",  "p29",
        "p30",  "p31",  "p32",  "p38",  "p82",  "p83",  "p86",  "p87",  "p88",  "p89",
        "p90",  "p91",  "p94",  "p95",  "p96",  "p97",  "p100", "p101", "p102", "p105",
        "p106", "p107", "p110", "p111", "p112", "p115", "p116", "p117", "p120", "p126",
        "p128", "p130", "p132", "p134", "p138", "p141", "p146", "p148", "p150", "p152",
        "p154", "p156", "p158", "p161", "p166", "p169", "p171", "p177", "p186", "p188",
        "p192", "p84",  "p85",  "p92",  "p93",  "p98",  "p99",  "p103", "p104", "p108",
        "p109", "p113", "p114", "p118", "p119", "p136", "p121", "p122", "p123", "p124"};
    return fields;
}

const std::vector<std::string>& Pit36SpouseStatements() {
    static const std::vector<std::string> fields = {"p33a", "p34a", "p35a", "p36a"};
    return fields;
}

const std::vector<std::string>& Pit37SpouseEntries() {
    static const std::vector<std::string> fields = {
        "p2",  "p21", "p22", "p23", "p24", "p25", "p26", "p27",  "p28", "p29", "p30",
        "p31", "p32", "p60", "p61", "p64", "p65", "p67", "p68",  "p69", "p72", "p73",
        "p74", "p77", "p78", "p79", "p82", "p88", "p92", "p103", "p105"};
    return fields;
}

// Kept apart from the entries, so that a caller can use either list alone; SpouseDataHeld joins
// the two.
const std::vector<std::string>& Pit37SpouseResults() {
    static const std::vector<std::string> fields = {"p62", "p63", "p66", "p70", "p71",
                                                    "p75", "p76", "p80", "p81", "p83",
                                                    "p84", "p85", "p86", "p90"};
    return fields;
}

const std::vector<std::string>& PitOSpouseFields() {
    static const std::vector<std::string> fields = {"p2",  "p8",  "p9",  "p10", "p12", "p14",
                                                    "p16", "p18", "p20", "p22", "p25", "p29",
                                                    "p31", "p34", "p49", "p62"};
    return fields;
}

bool SpouseDataHeld() {
    const int declaration = DeclarationIndex();
    // A negative index means that there is no declaration to look at, so the attachments are not
    // searched either. The test must stay ahead of the cast below, which would turn a negative
    // number into a huge table index.
    if (declaration < 0)
        return false;
    const std::string section(MainPageTable[std::size_t(declaration)]);
    const bool pit36 = declaration == FormIndex(Form::PIT36);
    const auto declarationFields = pit36 ? joined(Pit36SpouseFields(), Pit36SpouseStatements())
                                         : joined(Pit37SpouseEntries(), Pit37SpouseResults());
    if (anyHeld(declarationFields, section))
        return true;
    // Checks p2 and the twelve fields p16 to p27.
    if (anyHeld(joined({"p2"}, PositionRange(16, 27)), "PITDa"))
        return true;
    // This attachment can exist in several instances, each a section of its own, so all are
    // searched until one holds data. With no instances the loop is skipped.
    for (const std::string& instance : ListInstances("PITOa"))
        if (anyHeld(PitOSpouseFields(), instance))
            return true;
    // The same four fields are looked up in two sections, and the second is read only when the
    // first holds nothing.
    const std::vector<std::string> spouseCopy = {"p1", "p3", "p4", "p5"};
    return anyHeld(spouseCopy, "PITMa_M") || anyHeld(spouseCopy, "PITXa_M");
}
