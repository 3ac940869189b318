#include "fields/FieldCommit.h"
#include "fields/FieldLists.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(FieldCommitTest, CaptionsByKindRangeAndConversion) {
    struct Case {
        FieldKind kind;
        const char* text;
        const char* noValue;
        std::optional<std::string> caption;
    } cases[] = {
        {FieldKind::Text, " kowalski ", "", " kowalski "},
        {FieldKind::Amount, "2000000000,00", "0,00", "2000000000,00"},
        {FieldKind::Amount, "2000000001,00", "0,00", "0,00"},
        {FieldKind::Amount, "-2000000000,1", "0,00", "0,00"},
        {FieldKind::Amount, "-1999999999,99", "0,00", "-1999999999,99"},
        {FieldKind::Amount, "   ", "0,00", "0,00"},
        {FieldKind::Amount, "", "", ""},
        {FieldKind::WholeNumber, "12", "0", "12"},
        {FieldKind::WholeNumber, "12%", "0", std::nullopt},
        {FieldKind::WholeNumber, "12.5", "0", std::nullopt},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(CommittedCaption(c.kind, c.text, c.noValue, error), c.caption) << c.text;
        if (!c.caption) {
            EXPECT_EQ(error, "'" + std::string(c.text) + "' is not a valid floating point value");
        }
    }
}

// A page whose fields take clicks, but for the listed ones.
std::function<bool(const std::string&)> clickableOn(const PageInfo& page) {
    std::set<std::string> fields;
    for (const auto& [name, kind] : PageFields(page))
        fields.insert(name);
    for (const auto& name : ExpandFieldList(page.notClickable))
        fields.erase(name);
    return [fields](const std::string& name) { return fields.count(name) > 0; };
}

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
        const PageInfo& page = *FindPage(c.page);
        EXPECT_EQ(NextTabField(page, c.from, c.backwards, clickableOn(page)), c.to)
            << c.page << " " << c.from << (c.backwards ? " back" : "");
    }
}

TEST(FieldCommitTest, PitZGIdentificationStepsIgnoreTheFieldsState) {
    const PageInfo& page = *FindPage("PITZGa");
    const auto nothingClickable = [](const std::string&) { return false; };
    EXPECT_EQ(NextTabField(page, "p3a", false, nothingClickable), "p3b");
    EXPECT_EQ(NextTabField(page, "p4", false, nothingClickable), "");
}

} // namespace
