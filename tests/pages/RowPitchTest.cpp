#include "DrawnSheet.h"

#include "catalogue/PageCatalogue.h"
#include "formengine/TKVBEditField.h"
#include "pages/PageDescriptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

// Every sheet keeps the row pitch of the 2006 forms, which PIT-37 and PIT-36 follow: a kind of
// box has the height these two forms give it on every page, a value row is never taller than
// PIT-37's rows with as many printed lines, and what a page does not need stays empty at its
// foot.

namespace {

int Bottom(const SheetRect& r) {
    return r.top + r.height - 1;
}

bool IsReference(std::string_view className) {
    return className.starts_with("TPIT37") ||
           (className.starts_with("TPIT36") && !className.starts_with("TPIT36L"));
}

// A grey bar across the frame (8 to 747) or across a part (30 to 745) that holds a heading in
// 11 px bold: "C. DOCHODY ...", "C.1. DOCHODY ...".
const TKVBShape* HeadingBar(const TKVBForm& page, const TKVBLabel& label) {
    static const std::regex heading(R"(^[A-Z]\d*\.(\d+\.)? .*)");
    if (label.Font().Height != -11 || !label.Font().Style.fsBold ||
        !std::regex_match(label.Caption, heading))
        return nullptr;
    const TKVBShape* bar = FrameOf(page, label);
    return bar && bar->Height < 25 && bar->Width >= 700 ? bar : nullptr;
}

bool IsPartBar(const TKVBShape& bar) {
    return bar.Left == 8;
}

struct Page {
    const PageInfo* info;
    PageDescription description;
    const TKVBForm& form() const { return *description.page; }
};

std::vector<Page> DrawnPages() {
    std::vector<Page> pages;
    for (const PageInfo& info : AllPages())
        if (const std::string_view text = PageDescriptionText(info.className); !text.empty())
            pages.push_back({&info, ReadPageDescription(text)});
    return pages;
}

// Where the parts begin: what lies above the first part bar is the sheet's head (tax number,
// document number, year, title).
int FirstPartBarTop(const TKVBForm& page) {
    int top = 1 << 20;
    for (const TKVBLabel* label : PrintedTexts(page))
        if (const TKVBShape* bar = HeadingBar(page, *label); bar && IsPartBar(*bar))
            top = std::min(top, bar->Top);
    return top;
}

// The tops of the printed texts by the box that holds them.
using TextTops = std::map<const TKVBShape*, std::vector<int>>;

TextTops TextTopsByBox(const TKVBForm& page) {
    TextTops tops;
    for (const TKVBLabel* label : PrintedTexts(page))
        if (const TKVBShape* box = FrameOf(page, *label))
            tops[box].push_back(label->Top);
    return tops;
}

// Printed lines inside a box: its texts whose tops differ by more than 3 px.
int LinesIn(const TextTops& texts, const TKVBShape* box) {
    const auto found = texts.find(box);
    if (found == texts.end())
        return 0;
    std::vector<int> tops = found->second;
    std::ranges::sort(tops);
    int lines = 0;
    for (std::size_t i = 0; i < tops.size(); ++i)
        if (i == 0 || tops[i] - tops[i - 1] > 3)
            ++lines;
    return lines;
}

// The printed lines of a value row: the most that one of its boxes holds, the value box counting
// its value as a line of its own.
int RowLines(const TKVBForm& page, const TextTops& texts, const TKVBShape& valueBox) {
    const SheetRect row = valueBox.SheetBounds();
    int lines = LinesIn(texts, &valueBox) + 1;
    for (const TKVBShape* shape : page.ComponentsOf<TKVBShape>()) {
        const SheetRect at = shape->SheetBounds();
        if (shape != &valueBox && at.top == row.top && Bottom(at) == Bottom(row) && at.width < 700)
            lines = std::max(lines, LinesIn(texts, shape));
    }
    return lines;
}

enum class Kind { PartBar, SubPartBar, HeadBox, Signature, OfficeRemarks, OfficeReceipt };

const char* Name(Kind kind) {
    switch (kind) {
    case Kind::PartBar:
        return "part bar";
    case Kind::SubPartBar:
        return "bar of a sub-part";
    case Kind::HeadBox:
        return "box of the sheet's head";
    case Kind::Signature:
        return "signature box";
    case Kind::OfficeRemarks:
        return "box of the office's remarks";
    case Kind::OfficeReceipt:
        return "box of the office's receipt";
    }
    return "";
}

struct Box {
    Kind kind;
    const TKVBShape* shape;
    std::string what;
};

// The boxes of one page that are of a kind with a fixed height.
std::vector<Box> BoxesOfKind(const TKVBForm& page) {
    std::vector<Box> boxes;
    for (const TKVBLabel* label : PrintedTexts(page)) {
        if (const TKVBShape* bar = HeadingBar(page, *label)) {
            boxes.push_back({IsPartBar(*bar) ? Kind::PartBar : Kind::SubPartBar, bar, label->Caption});
            continue;
        }
        const TKVBShape* box = FrameOf(page, *label);
        if (!box)
            continue;
        const std::string& text = label->Caption;
        auto has = [&](const char* words) { return text.find(words) != std::string::npos; };
        if (has("Uwagi urzędu skarbowego"))
            boxes.push_back({Kind::OfficeRemarks, box, text});
        else if (has("Identyfikator przyjmującego") || has("Podpis przyjmującego"))
            boxes.push_back({Kind::OfficeReceipt, box, text});
        else if (has("Podpis podatnika") || has("Podpis małżonka") || has("Podpis i pieczęć"))
            boxes.push_back({Kind::Signature, box, text});
    }
    const int head = FirstPartBarTop(page);
    for (const TKVBEditField* field : page.ComponentsOf<TKVBEditField>())
        if (const TKVBShape* box = FrameOf(page, *field); box && Bottom(box->SheetBounds()) < head)
            boxes.push_back({Kind::HeadBox, box, field->Name()});
    return boxes;
}

// Value rows whose value takes more than one printed line: taller than any row of the kind by
// design, with what they hold.
const std::map<std::pair<std::string_view, std::string_view>, const char*> kMultiLineValues = {
    {{"TPIT28d", "p133"}, "the spouse's tax number, name and tax office: two lines"},
    {{"TPIT28d", "p134"}, "other information: five lines"},
    {{"TPIT36d", "p206"}, "the spouse's tax number, name and tax office: two lines"},
    {{"TPIT36d", "p207"}, "other information: two lines"},
    {{"TPIT36Ld", "p109"}, "other information: three lines"},
    {{"TPIT37c", "p122"}, "the spouse's tax number, name and tax office: two lines"},
    {{"TPIT37c", "p123"}, "other information: five lines"},
    {{"TPIT38b", "p43"}, "other information: four lines"},
};

struct ValueRow {
    const TKVBEditField* field;
    const TKVBShape* box;
    int lines;
};

// The rows of the page's one-line values below its head (check boxes are marks, not values).
std::vector<ValueRow> ValueRows(const Page& page) {
    std::vector<ValueRow> rows;
    const int head = FirstPartBarTop(page.form());
    const TextTops texts = TextTopsByBox(page.form());
    for (const TKVBEditField* field : page.form().ComponentsOf<TKVBEditField>()) {
        const TKVBShape* box = FrameOf(page.form(), *field);
        if (field->kind() == FieldKind::CheckBox || !box || box->Top < head ||
            kMultiLineValues.contains({page.info->className, field->Name()}))
            continue;
        rows.push_back({field, box, RowLines(page.form(), texts, *box)});
    }
    return rows;
}

TEST(RowPitchTest, EveryKindOfBoxIsAsHighAsOnPit37AndPit36) {
    const auto pages = DrawnPages();
    std::map<Kind, std::pair<int, int>> range; // measured on the reference sheets
    for (const Page& page : pages)
        if (IsReference(page.info->className))
            for (const Box& box : BoxesOfKind(page.form())) {
                auto [it, added] = range.try_emplace(box.kind, box.shape->Height, box.shape->Height);
                it->second.first = std::min(it->second.first, box.shape->Height);
                it->second.second = std::max(it->second.second, box.shape->Height);
            }
    ASSERT_EQ(range.size(), 6u) << "every kind is measured on PIT-37 and PIT-36";
    EXPECT_EQ(range[Kind::PartBar], std::make_pair(15, 17));
    EXPECT_EQ(range[Kind::SubPartBar], std::make_pair(19, 19));

    for (const Page& page : pages) {
        SCOPED_TRACE(std::string(page.info->className));
        for (const Box& box : BoxesOfKind(page.form())) {
            const auto [low, high] = range.at(box.kind);
            EXPECT_TRUE(box.shape->Height >= low && box.shape->Height <= high)
                << Name(box.kind) << " " << box.what << ": " << box.shape->Height << " px, "
                << "PIT-37 and PIT-36 " << low << " to " << high;
        }
    }
}

TEST(RowPitchTest, NoValueRowIsTallerThanPit37s) {
    const auto pages = DrawnPages();
    // The tallest row of PIT-37 by the number of its printed lines.
    std::map<int, int> tallest;
    for (const Page& page : pages)
        if (page.info->className.starts_with("TPIT37"))
            for (const ValueRow& row : ValueRows(page))
                tallest[row.lines] = std::max(tallest[row.lines], row.box->Height);
    ASSERT_EQ(tallest.begin()->first, 2) << "a position number and its value";
    EXPECT_LT(tallest[2], tallest[3]) << "a printed line more, a taller row";
    const auto [mostLines, itsHeight] = *tallest.rbegin();
    auto allowed = [&](int lines) {
        if (lines > mostLines) // 10 px a printed line more, the pitch of the sheets' small print
            return itsHeight + 10 * (lines - mostLines);
        return std::prev(tallest.upper_bound(lines))->second;
    };

    for (const Page& page : pages) {
        SCOPED_TRACE(std::string(page.info->className));
        std::map<int, int> rowsByHeight;
        for (const ValueRow& row : ValueRows(page)) {
            ++rowsByHeight[row.box->Height];
            EXPECT_LE(row.box->Height, allowed(row.lines))
                << row.field->Name() << " in a row of " << row.lines << " printed lines";
        }
        // The pitch: most rows of a page are rows of one or two printed lines.
        if (!rowsByHeight.empty()) {
            EXPECT_LE(std::ranges::max_element(rowsByHeight, {}, [](const auto& h) {
                          return h.second;
                      })->first,
                      allowed(3))
                << "the commonest row";
        }
    }
}

TEST(RowPitchTest, ListedValueRowsHoldMoreThanOneLine) {
    for (const auto& [where, why] : kMultiLineValues) {
        const auto& [className, field] = where;
        SCOPED_TRACE(std::string(className) + " " + std::string(field) + ": " + why);
        const PageDescription page = ReadPageDescription(PageDescriptionText(className));
        const auto* value = dynamic_cast<const TKVBEditField*>(page.page->FindComponent(field));
        ASSERT_TRUE(value);
        EXPECT_EQ(value->kind(), FieldKind::Text);
        EXPECT_GE(value->Height, 24) << "room for a second line";
    }
}

// The pages that end early leave the rest of the sheet empty: below the last frame only the
// notice ("Pouczenie") and the footer.
TEST(RowPitchTest, ShortPagesLeaveTheirFootEmpty) {
    for (const Page& page : DrawnPages()) {
        SCOPED_TRACE(std::string(page.info->className));
        int lastFrame = 0;
        for (const TKVBShape* shape : page.form().ComponentsOf<TKVBShape>())
            lastFrame = std::max(lastFrame, Bottom(shape->SheetBounds()));
        for (const TKVBLabel* label : PrintedTexts(page.form())) {
            if (label->Top <= lastFrame || label->Top >= 1090)
                continue;
            EXPECT_LE(label->Top, lastFrame + 40) << label->Caption << ": text in the empty foot";
        }
    }
}

TEST(RowPitchTest, OfficeAndDocumentBoxesHaveTheFillsOfTheForms) {
    const TColor lightGreen = RGBColor(224, 240, 176);
    for (const Page& page : DrawnPages()) {
        SCOPED_TRACE(std::string(page.info->className));
        for (const TKVBLabel* label : PrintedTexts(page.form())) {
            const TKVBShape* box = FrameOf(page.form(), *label);
            if (!box)
                continue;
            const std::string& text = label->Caption;
            const bool document =
                std::regex_match(text, std::regex(R"(^(\d+\. )?(Nr dokumentu|Status)$)"));
            const bool office = text.find("Uwagi urzędu skarbowego") != std::string::npos ||
                                text.find("przyjmującego formularz") != std::string::npos;
            if (document) {
                EXPECT_EQ(box->Brush.Color, clSilver) << text;
            }
            if (office) {
                EXPECT_EQ(box->Brush.Color, lightGreen) << text;
            }
        }
    }
}

} // namespace
