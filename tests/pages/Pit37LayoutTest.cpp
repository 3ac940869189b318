#include "DrawnSheet.h"

#include "formengine/TKVBEditField.h"
#include "pages/PageDescriptions.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr TAlignment L = TAlignment::taLeftJustify;
constexpr TAlignment C = TAlignment::taCenter;
constexpr TAlignment R = TAlignment::taRightJustify;

// The 128 value fields of PIT-37 as its sheets lay them out. A font height of 0 is the page's
// own font; the label is the printed caption that starts with the position number, where it
// says more than the number.
struct Placed {
    const char* name;
    char page;
    SheetRect at;
    TAlignment alignment;
    int fontHeight;
    bool bold;
    bool clickable;
    const char* label;
};

const Placed kLayout[] = {
    {"p1",
     'a',
     {10, 54, 258, 19},
     C,
     19,
     true,
     true,
     "1. Numer Identyfikacji Podatkowej podatnika"},
    {"p2",
     'a',
     {278, 54, 236, 19},
     C,
     19,
     true,
     true,
     "2. Numer Identyfikacji Podatkowej małżonka"},
    {"p5", 'a', {360, 158, 137, 19}, C, 19, true, true, "5. Rok"},
    {"p6a", 'a', {21, 442, 12, 14}, L, 0, false, true, "6. Wybór sposobu opodatkowania  "},
    {"p6b", 'a', {148, 442, 12, 14}, L, 0, false, true, "6. Wybór sposobu opodatkowania  "},
    {"p6c", 'a', {349, 442, 12, 14}, L, 0, false, true, "6. Wybór sposobu opodatkowania  "},
    {"p6d", 'a', {553, 442, 12, 14}, L, 0, false, true, "6. Wybór sposobu opodatkowania  "},
    {"p7",
     'a',
     {32, 529, 709, 19},
     L,
     16,
     true,
     true,
     "7. Urząd skarbowy, do którego adresowane jest zeznanie"},
    {"p8a", 'a', {248, 567, 12, 14}, L, 0, false, true, "8. Cel złożenia formularza"},
    {"p8b", 'a', {432, 567, 12, 14}, L, 0, false, true, "8. Cel złożenia formularza"},
    {"p9", 'a', {32, 642, 709, 19}, L, 16, true, true, "9. Nazwisko"},
    {"p10", 'a', {32, 673, 497, 19}, L, 16, true, true, "10. Pierwsze imię "},
    {"p11", 'a', {536, 673, 205, 19}, C, 16, true, true, "11. Data urodzenia"},
    {"p12", 'a', {32, 704, 350, 19}, L, 16, true, true, "12. Województwo "},
    {"p13", 'a', {389, 704, 352, 19}, L, 16, true, true, "13. Powiat "},
    {"p14", 'a', {32, 735, 165, 19}, L, 16, true, true, "14. Gmina "},
    {"p15", 'a', {204, 735, 369, 19}, L, 16, true, true, "15. Ulica "},
    {"p16", 'a', {581, 735, 71, 19}, C, 16, true, true, "16. Nr domu "},
    {"p17", 'a', {661, 735, 79, 19}, C, 16, true, true, "17. Nr lokalu "},
    {"p18", 'a', {32, 766, 301, 19}, L, 16, true, true, "18. Miejscowość "},
    {"p19", 'a', {340, 766, 97, 19}, C, 16, true, true, "19. Kod pocztowy "},
    {"p20", 'a', {444, 766, 297, 19}, L, 16, true, true, "20. Poczta "},
    {"p21", 'a', {32, 821, 709, 19}, L, 16, true, true, "21. Nazwisko "},
    {"p22", 'a', {32, 852, 498, 19}, L, 16, true, true, "22. Pierwsze imię "},
    {"p23", 'a', {537, 852, 204, 19}, C, 16, true, true, "23. Data urodzenia "},
    {"p24", 'a', {32, 883, 350, 19}, L, 16, true, true, "24. Województwo "},
    {"p25", 'a', {389, 883, 352, 19}, L, 16, true, true, "25. Powiat "},
    {"p26", 'a', {32, 914, 165, 19}, L, 16, true, true, "26. Gmina "},
    {"p27", 'a', {206, 914, 367, 19}, L, 16, true, true, "27. Ulica "},
    {"p28", 'a', {580, 914, 73, 19}, C, 16, true, true, "28. Nr domu "},
    {"p29", 'a', {660, 914, 81, 19}, C, 16, true, true, "29. Nr lokalu "},
    {"p30", 'a', {32, 945, 301, 19}, L, 16, true, true, "30. Miejscowość "},
    {"p31", 'a', {340, 945, 98, 19}, C, 16, true, true, "31. Kod pocztowy "},
    {"p32", 'a', {445, 945, 296, 19}, L, 16, true, true, "32. Poczta "},
    {"p33", 'b', {236, 185, 101, 19}, R, 16, true, true, ""},
    {"p34", 'b', {343, 185, 96, 19}, R, 16, true, true, ""},
    {"p35", 'b', {446, 185, 96, 19}, R, 16, true, false, ""},
    {"p36", 'b', {549, 185, 93, 19}, R, 16, true, false, ""},
    {"p37", 'b', {647, 185, 96, 19}, R, 16, true, true, ""},
    {"p38", 'b', {236, 218, 101, 19}, R, 16, true, true, ""},
    {"p39", 'b', {444, 218, 98, 19}, R, 16, true, false, ""},
    {"p40", 'b', {647, 218, 96, 19}, R, 16, true, true, ""},
    {"p41", 'b', {236, 251, 101, 19}, R, 16, true, true, ""},
    {"p42", 'b', {342, 251, 97, 19}, R, 16, true, true, ""},
    {"p43", 'b', {444, 251, 98, 19}, R, 16, true, false, ""},
    {"p44", 'b', {548, 251, 94, 19}, R, 16, true, false, ""},
    {"p45", 'b', {647, 251, 96, 19}, R, 16, true, true, ""},
    {"p46", 'b', {236, 282, 101, 19}, R, 16, true, true, ""},
    {"p47", 'b', {342, 282, 97, 19}, R, 16, true, true, ""},
    {"p48", 'b', {444, 282, 98, 19}, R, 16, true, false, ""},
    {"p49", 'b', {548, 282, 94, 19}, R, 16, true, false, ""},
    {"p50", 'b', {647, 282, 96, 19}, R, 16, true, true, ""},
    {"p51", 'b', {236, 312, 101, 19}, R, 16, true, true, ""},
    {"p52", 'b', {342, 312, 97, 19}, R, 16, true, true, ""},
    {"p53", 'b', {444, 312, 98, 19}, R, 16, true, false, ""},
    {"p54", 'b', {548, 312, 94, 19}, R, 16, true, false, ""},
    {"p55", 'b', {647, 312, 96, 19}, R, 16, true, true, ""},
    {"p56", 'b', {236, 342, 101, 19}, R, 16, true, false, ""},
    {"p57", 'b', {342, 342, 97, 19}, R, 16, true, false, ""},
    {"p58", 'b', {444, 342, 98, 19}, R, 16, true, false, ""},
    {"p59", 'b', {647, 342, 96, 19}, R, 16, true, false, ""},
    {"p60", 'b', {236, 422, 101, 19}, R, 16, true, true, ""},
    {"p61", 'b', {342, 422, 97, 19}, R, 16, true, true, ""},
    {"p62", 'b', {444, 422, 98, 19}, R, 16, true, false, ""},
    {"p63", 'b', {547, 422, 95, 19}, R, 16, true, false, ""},
    {"p64", 'b', {647, 422, 96, 19}, R, 16, true, true, ""},
    {"p65", 'b', {236, 455, 101, 19}, R, 16, true, true, ""},
    {"p66", 'b', {444, 455, 98, 19}, R, 16, true, false, ""},
    {"p67", 'b', {647, 455, 96, 19}, R, 16, true, true, ""},
    {"p68", 'b', {236, 488, 101, 19}, R, 16, true, true, ""},
    {"p69", 'b', {342, 488, 97, 19}, R, 16, true, true, ""},
    {"p70", 'b', {444, 488, 98, 19}, R, 16, true, false, ""},
    {"p71", 'b', {547, 488, 95, 19}, R, 16, true, false, ""},
    {"p72", 'b', {647, 488, 96, 19}, R, 16, true, true, ""},
    {"p73", 'b', {236, 520, 101, 19}, R, 16, true, true, ""},
    {"p74", 'b', {342, 520, 97, 19}, R, 16, true, true, ""},
    {"p75", 'b', {444, 520, 98, 19}, R, 16, true, false, ""},
    {"p76", 'b', {547, 520, 95, 19}, R, 16, true, false, ""},
    {"p77", 'b', {647, 520, 96, 19}, R, 16, true, true, ""},
    {"p78", 'b', {236, 549, 101, 19}, R, 16, true, true, ""},
    {"p79", 'b', {342, 549, 97, 19}, R, 16, true, true, ""},
    {"p80", 'b', {444, 549, 98, 19}, R, 16, true, false, ""},
    {"p81", 'b', {547, 549, 95, 19}, R, 16, true, false, ""},
    {"p82", 'b', {647, 549, 96, 19}, R, 16, true, true, ""},
    {"p83", 'b', {236, 579, 101, 19}, R, 16, true, false, ""},
    {"p84", 'b', {342, 579, 97, 19}, R, 16, true, false, ""},
    {"p85", 'b', {444, 579, 98, 19}, R, 16, true, false, ""},
    {"p86", 'b', {647, 579, 96, 19}, R, 16, true, false, ""},
    {"p87", 'b', {521, 638, 108, 19}, R, 16, true, true, ""},
    {"p88", 'b', {635, 638, 108, 19}, R, 16, true, true, ""},
    {"p89", 'b', {521, 671, 108, 19}, R, 16, true, false, ""},
    {"p90", 'b', {635, 671, 108, 19}, R, 16, true, false, ""},
    {"p91", 'b', {521, 704, 108, 19}, R, 16, true, true, ""},
    {"p92", 'b', {635, 704, 108, 19}, R, 16, true, true, ""},
    {"p93", 'b', {521, 734, 222, 19}, R, 16, true, true, ""},
    {"p94", 'b', {521, 764, 222, 19}, R, 16, true, true, ""},
    {"p95", 'b', {521, 806, 222, 19}, R, 16, true, false, ""},
    {"p96", 'b', {521, 836, 222, 19}, R, 16, true, false, ""},
    {"p97", 'b', {521, 866, 222, 19}, R, 16, true, false, ""},
    {"p98", 'b', {521, 921, 222, 19}, R, 16, true, false, ""},
    {"p99", 'b', {521, 954, 222, 19}, R, 16, true, false, ""},
    {"p100", 'b', {521, 984, 222, 19}, R, 16, true, true, ""},
    {"p101", 'b', {521, 1014, 222, 19}, R, 16, true, false, ""},
    {"p102", 'c', {501, 87, 118, 19}, R, 16, true, true, ""},
    {"p103", 'c', {625, 87, 118, 19}, R, 16, true, true, ""},
    {"p104", 'c', {501, 120, 118, 19}, R, 16, true, true, ""},
    {"p105", 'c', {625, 120, 118, 19}, R, 16, true, true, ""},
    {"p106", 'c', {501, 153, 242, 19}, R, 16, true, false, ""},
    {"p107", 'c', {501, 186, 242, 19}, R, 16, true, true, ""},
    {"p108", 'c', {501, 219, 242, 19}, R, 16, true, false, ""},
    {"p109", 'c', {501, 252, 242, 19}, R, 16, true, false, ""},
    {"p110", 'c', {499, 316, 244, 19}, R, 16, true, false, ""},
    {"p111", 'c', {499, 349, 244, 19}, R, 16, true, true, ""},
    {"p112", 'c', {499, 381, 244, 19}, R, 16, true, false, ""},
    {"p113", 'c', {499, 413, 244, 19}, R, 16, true, false, ""},
    {"p114", 'c', {499, 445, 244, 19}, R, 16, true, false, ""},
    {"p115", 'c', {499, 478, 244, 19}, R, 16, true, false, ""},
    {"p116", 'c', {32, 583, 47, 19}, C, 16, true, true, ""},
    {"p117", 'c', {84, 583, 47, 19}, C, 16, true, true, ""},
    {"p118", 'c', {136, 583, 47, 19}, C, 16, true, true, ""},
    {"p119", 'c', {188, 583, 46, 19}, C, 16, true, true, ""},
    {"p120a",
     'c',
     {280, 586, 12, 14},
     L,
     11,
     false,
     true,
     "120. Załącznik PIT/D dołącza do swojego "},
    {"p120b",
     'c',
     {368, 586, 12, 14},
     L,
     11,
     false,
     true,
     "120. Załącznik PIT/D dołącza do swojego "},
    {"p121a",
     'c',
     {506, 586, 12, 14},
     L,
     11,
     false,
     true,
     "121. Kod formularza, do którego został dołączony załącznik PIT/D "},
    {"p121b",
     'c',
     {584, 586, 12, 14},
     L,
     11,
     false,
     true,
     "121. Kod formularza, do którego został dołączony załącznik PIT/D "},
    {"p121c",
     'c',
     {669, 586, 12, 14},
     L,
     11,
     false,
     true,
     "121. Kod formularza, do którego został dołączony załącznik PIT/D "},
    {"p122",
     'c',
     {38, 616, 700, 40},
     L,
     16,
     true,
     true,
     "122. NIP, nazwisko i imię małżonka oraz urząd skarbowy, do którego został złożony załącznik "
     "PIT/D "},
    {"p123",
     'c',
     {38, 672, 700, 100},
     L,
     16,
     true,
     true,
     "123. Inne informacje, w tym ułatwiające kontakt z podatnikiem "},
};

// Named after each page's first clickable field.
const std::map<char, std::string> kHandlers = {
    {'a', "p1Click"}, {'b', "p33Click"}, {'c', "p102Click"}};

TEST(Pit37LayoutTest, FieldsLieWhereTheSheetsPutThem) {
    std::map<char, PageDescription> pages;
    for (char letter : {'a', 'b', 'c'})
        pages[letter] = ReadPageDescription(PageDescriptionText(std::string("TPIT37") + letter));
    std::size_t count = 0;
    for (const auto& [letter, page] : pages)
        count += page.page->ComponentsOf<TKVBEditField>().size();
    EXPECT_EQ(count, std::size(kLayout));

    for (const Placed& row : kLayout) {
        SCOPED_TRACE(row.name);
        const TKVBForm& page = *pages.at(row.page).page;
        const auto* field = dynamic_cast<const TKVBEditField*>(page.FindComponent(row.name));
        ASSERT_TRUE(field);
        EXPECT_EQ(field->SheetBounds(), row.at);
        EXPECT_EQ(field->Alignment, row.alignment);
        if (row.fontHeight == 0) {
            EXPECT_TRUE(field->ParentFont());
        } else {
            EXPECT_EQ(field->Font().Name, "Arial");
            EXPECT_EQ(field->Font().Height, -row.fontHeight);
        }
        EXPECT_EQ(field->Font().Style.fsBold, row.bold);
        EXPECT_EQ(field->isClickable(), row.clickable);
        EXPECT_EQ(field->OnClick, kHandlers.at(row.page));
        EXPECT_EQ(field->WordWrap,
                  std::string(row.name) == "p122" || std::string(row.name) == "p123");
        const TKVBLabel* label = PositionLabelOf(page, *field);
        ASSERT_TRUE(label);
        if (*row.label)
            EXPECT_EQ(label->Caption, row.label);
        else
            EXPECT_EQ(label->Caption, PositionNumber(row.name) + ".");
    }
}

} // namespace
