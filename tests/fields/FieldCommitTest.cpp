/*
 * Checks two rules of form fields: which caption a typed text is committed as, or which message
 * refuses it, and which field Tab moves to on a page. Both are driven by tables, one call to a
 * row. NextTabField is handed a predicate that tells which fields take clicks; clickableOn builds
 * it from the page description, so the Tab tests need no form.
 */
#include "fields/FieldCommit.h"
#include "catalogue/FieldLists.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(FieldCommitTest, CaptionsByKindAndTheValuesAFieldRefuses) {
    const std::string restore = "\nNaciśnij ESC, aby przywrócić poprzednią wartość.";
    const std::string notANumber = "„12%” nie jest liczbą." + restore;
    const std::string negative = "W tej pozycji nie wpisuje się wartości ujemnych." + restore;
    const std::string decimals =
        "Kwotę wpisuje się z dokładnością do 1 grosza: najwyżej dwie cyfry po przecinku." + restore;
    const std::string tooLarge =
        "Wpisana liczba przekracza największą wartość, jaką mieści to pole (2000000000)." + restore;
    struct Case {
        FieldKind kind;
        const char* text;
        const char* noValue;
        const char* shown;
        // No caption means the text was refused, and a message goes with it. An empty caption is a
        // valid result: an empty Amount whose noValue is empty commits as "".
        std::optional<std::string> caption;
        std::string error;
    } cases[] = {
        {FieldKind::Text, " kowalski ", "", "", " kowalski ", ""},
        {FieldKind::Amount, "2000000000,00", "0,00", "0,00", "2000000000,00", ""},
        {FieldKind::Amount, "12,35", "0,00", "0,00", "12,35", ""},
        {FieldKind::Amount, "   ", "0,00", "5,00", "0,00", ""},
        {FieldKind::Amount, "", "", "5,00", "", ""},
        {FieldKind::Amount, "2000000001,00", "0,00", "0,00", std::nullopt, tooLarge},
        {FieldKind::Amount, "99999999999,00", "0,00", "0,00", std::nullopt, tooLarge},
        {FieldKind::Amount, "12,345", "0,00", "0,00", std::nullopt, decimals},
        {FieldKind::Amount, "0,001", "0,00", "0,00", std::nullopt, decimals},
        {FieldKind::Amount, "-5,00", "0,00", "0,00", std::nullopt, negative},
        {FieldKind::WholeNumber, "12", "0", "0", "12", ""},
        {FieldKind::WholeNumber, "2006", "2006", "2006", "2006", ""},
        {FieldKind::WholeNumber, "-5", "0", "0", std::nullopt, negative},
        {FieldKind::WholeNumber, "99999999999", "0", "0", std::nullopt, tooLarge},
        {FieldKind::WholeNumber, "12%", "0", "0", std::nullopt, notANumber},
        // What the field shows already was not typed: a calculation may have written it.
        {FieldKind::Amount, "-120,00", "0,00", "-120,00", "-120,00", ""},
    };
    // Blanks typed over "5,00" commit as the noValue "0,00", not as what was shown. The limit
    // itself is accepted: 2000000000,00 passes and 2000000001,00 does not.
    for (const auto& c : cases) {
        // Fresh for each row, so a message left by the row before cannot pass for this one.
        std::string error;
        EXPECT_EQ(CommittedCaption(c.kind, c.text, c.noValue, c.shown, error), c.caption) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// A page whose fields take clicks, but for the listed ones.
std::function<bool(const std::string&)> clickableOn(const PageInfo& page) {
    std::set<std::string> fields;
    for (const auto& [name, kind] : PageFields(page))
        fields.insert(name);
    for (const auto& name : ExpandFieldList(page.notClickable))
        fields.erase(name);
    // The set is captured by value because the returned function outlives the local one.
    return [fields](const std::string& name) { return fields.count(name) > 0; };
}

// An empty result means Tab has nowhere to go: from p100 it does not wrap round to p34. Check
// boxes stand at their position's place, so PIT37a runs p5, p6a, p6b, and p7 follows p6d. The
// digits of a name do not settle the order: on PIT36c p1311 lies between p130 and p131 in both
// directions.
TEST(FieldCommitTest, TabWalksClickableFieldsByNumberWithTheCheckBoxesInPlace) {
    struct Case {
        const char* page;
        const char* from;
        bool backwards;
        const char* to;
    } cases[] = {
        {"PIT37b", "p33", false, "p34"},    {"PIT37b", "p34", false, "p37"}, // p35, p36 computed
        {"PIT37b", "p100", false, ""},      {"PIT37b", "p101", false, ""},
        {"PIT37b", "p33", true, ""},        {"PIT37b", "p37", true, "p34"},
        {"PIT37a", "p5", false, "p6a"},     {"PIT37a", "p6a", false, "p6b"},
        {"PIT37a", "p6a", true, "p5"},      {"PIT37a", "p6d", false, "p7"},
        {"PIT37a", "p7", false, "p8a"},     {"PIT37a", "p8b", false, "p9"},
        {"PIT37a", "p9", true, "p8b"},      {"PIT37a", "p32", false, ""},
        {"PIT36a", "p32", false, "p33a"},   {"PIT36a", "p36b", false, "p37"},
        {"PITMa", "p27", false, "p28a"},    {"PITMa", "p28a", false, "p28b"},
        {"PIT36c", "p130", false, "p1311"}, {"PIT36c", "p1311", false, "p131"},
        {"PIT36c", "p131", true, "p1311"},  {"PIT36c", "p1311", true, "p130"},
        {"PITZGa", "p2", false, "p3a"},     {"PITZGa", "p3a", false, "p3b"},
        {"PITZGa", "p3b", false, "p4"},     {"PITZGa", "p4", true, "p3b"},
        {"PITZGa", "p3a", true, "p2"},      {"PITZGa", "p1", false, "p2"},
    };
    for (const auto& c : cases) {
        // Rows must name pages that FindPage knows, as its result is dereferenced at once.
        const PageInfo& page = *FindPage(c.page);
        EXPECT_EQ(NextTabField(page, c.from, c.backwards, clickableOn(page)), c.to)
            << c.page << " " << c.from << (c.backwards ? " back" : "");
    }
}

TEST(FieldCommitTest, PitZGIdentificationStepsIgnoreTheFieldsState) {
    const PageInfo& page = *FindPage("PITZGa");
    // Refusing every field isolates the step that does not ask the predicate: p3a still leads to
    // p3b, while p4 finds no field to take and gives "".
    const auto nothingClickable = [](const std::string&) { return false; };
    EXPECT_EQ(NextTabField(page, "p3a", false, nothingClickable), "p3b");
    EXPECT_EQ(NextTabField(page, "p4", false, nothingClickable), "");
}

} // namespace
