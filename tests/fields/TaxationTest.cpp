/*
 * Checks how the method of taxation and related choices follow from the kind of declaration and
 * the boxes marked in the data set. The kind is state that SetDeclarationKind leaves for later
 * calls, so it is set before each question that depends on it. The boxes come from sections
 * written with writeSet.
 */
#include "fields/Taxation.h"
#include "DataSetFixture.h"

namespace {

using TaxationTest = DataSetFixture;

// Kinds without a place among the allowed forms, PIT40 and None, give -1.
TEST_F(TaxationTest, DeclarationIndexFollowsTheAllowedForms) {
    struct Case {
        Declaration kind;
        int index;
    } cases[] = {
        {Declaration::PIT28, 0}, {Declaration::PIT36, 1}, {Declaration::PIT36L, 2},
        {Declaration::PIT37, 3}, {Declaration::PIT38, 4}, {Declaration::PIT40, -1},
        {Declaration::None, -1},
    };
    for (const auto& c : cases) {
        SetDeclarationKind(c.kind);
        EXPECT_EQ(DeclarationIndex(), c.index) << DeclarationText(c.kind);
    }
}

TEST_F(TaxationTest, ChoiceIsTheFirstBoxReadingExactlyX) {
    struct Case {
        const char* section;
        TaxMethod choice;
    } cases[] = {{"A", TaxMethod::None},
                 {"B", TaxMethod::Joint},
                 {"C", TaxMethod::Individual},
                 {"D", TaxMethod::SingleParent},
                 {"E", TaxMethod::None}};
    // B has two boxes marked and P6B wins as the earlier. In E a small x, an X without brackets
    // and text after the bracket all fail to count as a mark.
    writeSet("[A]\r\nP6A=[  ]\r\n[B]\r\nP6B=[X]\r\nP6C=[X]\r\n[C]\r\np6a=[X]\r\np6d=[X]\r\n"
             "[D]\r\nP6D=[X]\r\n[E]\r\nP6A=[x]\r\nP6B=X\r\nP6C= [X]x\r\n");
    for (const auto& c : cases)
        EXPECT_EQ(TaxationChoice(c.section), c.choice) << c.section;
}

TEST_F(TaxationTest, MethodComesFromTheDeclarationsPosition6) {
    // Both sections are present at once, so a method taken from the wrong declaration would show.
    // PIT28 and PIT38 yield Individual with no section of their own here.
    writeSet("[PIT36a]\r\nP6C=[X]\r\n[PIT37a]\r\nP6B=[X]\r\n");
    struct Case {
        Declaration kind;
        TaxMethod method;
    } cases[] = {
        {Declaration::PIT28, TaxMethod::Individual}, {Declaration::PIT36, TaxMethod::Widowed},
        {Declaration::PIT36L, TaxMethod::None},      {Declaration::PIT37, TaxMethod::Joint},
        {Declaration::PIT38, TaxMethod::Individual}, {Declaration::PIT40, TaxMethod::None},
    };
    for (const auto& c : cases) {
        SetDeclarationKind(c.kind);
        EXPECT_EQ(TaxationMethod(), c.method) << DeclarationText(c.kind);
    }
}

// The result is -1 for other declarations, 0 with no box marked, 1 for P107A and 2 for P107B; with
// both marked P107A wins.
TEST_F(TaxationTest, Pit28Choice107OnlyForPit28Sets) {
    SetDeclarationKind(Declaration::PIT37);
    EXPECT_EQ(Pit28Choice107(), -1);
    SetDeclarationKind(Declaration::PIT28);
    EXPECT_EQ(Pit28Choice107(), 0);
    writeSet("[PIT28a]\r\nP107A=[  ]\r\nP107B=[X]\r\n");
    EXPECT_EQ(Pit28Choice107(), 2);
    writeSet("[PIT28a]\r\nP107A=[X]\r\nP107B=[X]\r\n");
    EXPECT_EQ(Pit28Choice107(), 1);
}

} // namespace
