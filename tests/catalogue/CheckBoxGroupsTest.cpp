#include "catalogue/CheckBoxGroups.h"

#include <gtest/gtest.h>
#include <map>

namespace {

class Box : public PageField {
public:
    Box(std::string name, std::string caption)
        : name_(std::move(name))
        , caption_(caption) {}
    std::string name() const override { return name_; }
    std::string caption() const override { return caption_; }
    void setCaption(const std::string& caption) override { caption_ = caption; }
    std::string clearValue() const override { return "[  ]"; }

private:
    std::string name_;
    std::string caption_;
};

class Page : public PageFieldSet {
public:
    PageField* findField(std::string_view name) override {
        const auto it = boxes.find(std::string(name));
        return it == boxes.end() ? nullptr : &it->second;
    }
    void click(const std::string& name) {
        ToggleCheckBox(boxes.at(name));
        ClearGroupMates(*this, "p6", "abcd", boxes.at(name));
    }
    std::string captions() const {
        std::string all;
        for (const auto& [name, box] : boxes)
            all += box.caption();
        return all;
    }
    std::map<std::string, Box> boxes;
};

TEST(CheckBoxGroupsTest, ToggleTicksOnlyAnEmptyBox) {
    struct Case {
        const char* before;
        const char* after;
    } cases[] = {{"[  ]", "[X]"}, {"[X]", "[  ]"}, {"", "[  ]"}, {"[x]", "[  ]"}, {"[ ]", "[  ]"}};
    for (const auto& c : cases) {
        Box box("p8a", c.before);
        ToggleCheckBox(box);
        EXPECT_EQ(box.caption(), c.after) << c.before;
    }
}

TEST(CheckBoxGroupsTest, AtMostOneMemberOfAGroupIsTicked) {
    Page page;
    for (const char* name : {"p6a", "p6b", "p6c", "p6d", "p8a"})
        page.boxes.emplace(name, Box(name, "[  ]"));
    page.boxes.erase("p6d"); // a missing member is skipped
    page.boxes.at("p6b").setCaption("[X]");
    page.boxes.at("p8a").setCaption("[X]");

    page.click("p6c");
    EXPECT_EQ(page.captions(), "[  ][  ][X][X]");
    page.click("p6c");
    EXPECT_EQ(page.captions(), "[  ][  ][  ][X]");
    page.click("p8a"); // not of the group: its mates stay
    page.boxes.at("p6a").setCaption("[X]");
    ClearGroupMates(page, "p6", "abcd", page.boxes.at("p8a"));
    EXPECT_EQ(page.captions(), "[X][  ][  ][  ]");
}

} // namespace
