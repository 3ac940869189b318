#include "catalogue/PageCatalogue.h"
#include "PageCounts.h"
#include "catalogue/FieldLists.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

// The tables give each page's counts as well as its lists; the two must agree.
TEST(PageCatalogueTest, EveryPageAgreesWithItsOwnCounts) {
    ASSERT_EQ(AllPages().size(), 36u);
    int allFields = 0;
    for (const PageInfo& page : AllPages()) {
        SCOPED_TRACE(std::string(page.className));
        const auto fields = PageFields(page);
        std::set<std::string> names;
        for (const auto& [name, kind] : fields)
            names.insert(name);
        EXPECT_EQ(names.size(), fields.size()) << "a field listed twice";
        EXPECT_EQ(static_cast<int>(fields.size()), CountsOf(page.className).fields);
        allFields += CountsOf(page.className).fields;

        const auto notClickable = ExpandFieldList(page.notClickable);
        for (const auto& name : notClickable)
            EXPECT_TRUE(names.count(name)) << name;
        EXPECT_EQ(CountsOf(page.className).fields - static_cast<int>(notClickable.size()),
                  CountsOf(page.className).clickable);

        if (CountsOf(page.className).fields > 0) {
            EXPECT_LT(page.firstNumber, page.lastNumber);
        }
        for (const auto& name : ExpandFieldList(page.extraTabFields))
            EXPECT_TRUE(names.count(name)) << name;
        EXPECT_TRUE(page.sheetWidth == 793 || page.sheetWidth == 809);
        EXPECT_TRUE(page.sheetHeight == 1121 || page.sheetHeight == 1164);
    }
    EXPECT_EQ(allFields, 1166);
}

TEST(PageCatalogueTest, CheckBoxGroupsAreMadeOfCheckBoxes) {
    const std::set<std::string_view> withoutTheirBoxes = {"TPIT28Aa", "TPIT28Ba", "TPIT28Bb",
                                                          "TPITXa"};
    for (const PageInfo& page : AllPages()) {
        if (withoutTheirBoxes.count(page.className))
            continue;
        const auto boxes = ExpandFieldList(page.checkBoxFields);
        for (const CheckBoxGroup& group : page.groups)
            for (char letter : group.letters)
                EXPECT_EQ(
                    std::count(boxes.begin(), boxes.end(), std::string(group.prefix) + letter), 1)
                    << page.className << " " << group.prefix << letter;
    }
}

TEST(PageCatalogueTest, PagesAreFoundByPageOrClassNameExactly) {
    struct Case {
        const char* name;
        const char* className;
    } cases[] = {{"PIT37b", "TPIT37b"}, {"TPIT37b", "TPIT37b"}, {"PITMa_M", "TPITMa"},
                 {"PITXa_M", "TPITXa"}, {"pit37a", nullptr},    {"PITOa_1", nullptr},
                 {"TPIT37d", nullptr},  {"", nullptr}};
    for (const auto& c : cases) {
        const PageInfo* page = FindPage(c.name);
        EXPECT_EQ(page ? page->className : std::string_view(),
                  c.className ? c.className : std::string_view())
            << c.name;
    }
    const auto pit37 = FormPages("PIT37a");
    ASSERT_EQ(pit37.size(), 3u);
    EXPECT_EQ(pit37[2]->letter, 'c');
    EXPECT_EQ(pit37[2]->firstPageName(), "PIT37a");
    EXPECT_EQ(FormPages("PIT36La").size(), 4u);
    EXPECT_EQ(FindPage("PITOa")->caption, "Formularz (1/2): PIT/0 ");
}

TEST(PageCatalogueTest, FieldListsExpandRanges) {
    EXPECT_EQ(ExpandFieldList("p2, p21-p23, p33a"),
              (std::vector<std::string>{"p2", "p21", "p22", "p23", "p33a"}));
    EXPECT_TRUE(ExpandFieldList("").empty());
}

} // namespace
