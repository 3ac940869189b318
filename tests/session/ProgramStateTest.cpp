/*
 * Pins down the tables and globals that say which declaration is being filled in, which pages it
 * allows and where its set file lies. The expected lists follow the order of MainPageTable, so
 * moving an entry of that table breaks them as well as the index checks. The state is global:
 * setting the kind also replaces the allowed forms, and a file named through UseDataSetFile hides
 * the numbered set until it is cleared.
 */
#include "session/ProgramState.h"

#include <gtest/gtest.h>

namespace {

// The flags run parallel to MainPageTable, so a position in one is a position in the other, and
// the names come out in table order.
std::vector<std::string_view> allowedPages(Declaration kind) {
    std::vector<std::string_view> pages;
    const auto flags = AllowedFormsOf(kind);
    for (int i = 0; i < kMainPageCount; ++i)
        if (flags[i])
            pages.push_back(MainPageTable[i]);
    return pages;
}

TEST(ProgramStateTest, EachKindAllowsItsForms) {
    using P = std::vector<std::string_view>;
    EXPECT_EQ(allowedPages(Declaration::PIT28),
              (P{"PIT28a", "PITDa", "PITOa", "PIT2Ka", "PIT28Aa", "PIT28Ba"}));
    // The spouse's copies come last because they stand behind the others in the table, PITXa_M at
    // index 17.
    EXPECT_EQ(allowedPages(Declaration::PIT36),
              (P{"PIT36a", "PITBa", "PITDa", "PITMa", "PITOa", "PITXa", "PITZa", "PIT2Ka", "PITZGa",
                 "PITMa_M", "PITXa_M"}));
    EXPECT_EQ(allowedPages(Declaration::PIT36L),
              (P{"PIT36La", "PITBa", "PITXa", "PITZa", "PITZGa", "PITXa_M"}));
    EXPECT_EQ(allowedPages(Declaration::PIT37), (P{"PIT37a", "PITDa", "PITOa", "PIT2Ka"}));
    EXPECT_EQ(allowedPages(Declaration::PIT38), (P{"PIT38a", "PITXa", "PITZGa", "PITXa_M"}));
    EXPECT_EQ(allowedPages(Declaration::PIT40), (P{"PIT40a"}));
    EXPECT_EQ(allowedPages(Declaration::None), P{});
}

TEST(ProgramStateTest, KindsAreKnownOnlyByTheirExactText) {
    // Going from text to kind and back catches a text that falls through to None as well as two
    // kinds that were swapped.
    for (const char* text : {"PIT28", "PIT36", "PIT36L", "PIT37", "PIT38", "PIT40"})
        EXPECT_EQ(DeclarationText(DeclarationFromText(text)), text);
    for (const char* text : {"pit37", "PIT-37", "", "PIT39"})
        EXPECT_EQ(DeclarationFromText(text), Declaration::None) << text;
    SetDeclarationKind(Declaration::PIT38);
    EXPECT_EQ(DeclarationKind, Declaration::PIT38);
    EXPECT_EQ(AllowedForms, AllowedFormsOf(Declaration::PIT38));
}

TEST(ProgramStateTest, MainPageIndexIsCaseSensitive) {
    // The index counts from 0 and -1 means not found. A numbered copy such as "PITOa_1" is not in
    // the table, so its number has to be taken off before a lookup.
    EXPECT_EQ(MainPageIndexOf("PIT28a"), 0);
    EXPECT_EQ(MainPageIndexOf("PIT37a"), 3);
    EXPECT_EQ(MainPageIndexOf("pit37a"), -1);
    EXPECT_EQ(MainPageIndexOf("PITXa_M"), 17);
    EXPECT_EQ(MainPageIndexOf("PITOa_1"), -1);
}

TEST(ProgramStateTest, SetFileIsInSaveOrWhereVelcliNamesIt) {
    // The folder is given with its closing slash, as the path is expected to come out with exactly
    // one before SAVE.
    ProgramFolder = "/opt/velunor/";
    CurrentSetFile = "3.ip6";
    EXPECT_EQ(DataSetPath(), "/opt/velunor/SAVE/3.ip6");
    UseDataSetFile("/tmp/x.ip6");
    EXPECT_EQ(DataSetPath(), "/tmp/x.ip6");
    UseDataSetFile("");
    EXPECT_EQ(DataSetPath(), "/opt/velunor/SAVE/3.ip6");
}

} // namespace
