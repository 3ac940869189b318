#include "store/FormInstances.h"

#include "TempFolder.h"
#include "store/Store.h"

#include <gtest/gtest.h>

namespace {

class FormInstancesTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string set = folder.file("1.ip6");
    Store& store = Store::instance();
};

TEST_F(FormInstancesTest, NewInstanceTakesTheFirstFreeName) {
    WriteBytes(set, "[PITOa]\r\nP4=1\r\n[PITOa_1]\r\nP4=2\r\n[Empty]\r\n");
    struct Case {
        std::string firstPage;
        std::vector<std::string> openWindows;
        std::string expected;
    } cases[] = {
        {"PITOa", {}, "PITOa_2"},
        {"PITOa", {"PITOa_2"}, "PITOa_3"},
        {"PITOa", {"pitoa_2"}, "PITOa_2"}, // window names compare exactly
        {"PITBa", {}, "PITBa"},
        {"PITBa", {"PITBa", "PITBa_1"}, "PITBa_2"},
        {"Empty", {}, "Empty_1"}, // a header alone is a section of the file
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstFreeInstanceName(set, c.firstPage, c.openWindows), c.expected)
            << c.firstPage;
}

TEST_F(FormInstancesTest, NewPitOIsNumberedAfterTheExistingOnes) {
    WriteBytes(set, "[PITOa]\r\nP1=1234567890\r\nP2=KOWALSKI\r\nP4=1\r\n[PITOa_1]\r\nP4=2\r\n");
    const std::string third = FirstFreeInstanceName(set, "PITOa", {});
    CreatePitOInstance(set, third);
    EXPECT_EQ(third, "PITOa_2");
    EXPECT_EQ(store.readKeys(set, "PITOa_2", {"P4", "P1", "P2"}, ""),
              (std::vector<std::string>{"3", "1234567890", "KOWALSKI"}));

    store.eraseSection(set, "PITOa_1");
    const std::string refill = FirstFreeInstanceName(set, "PITOa", {});
    EXPECT_EQ(refill, "PITOa_1");
    EXPECT_EQ(NewPitONumber(set), 3);
}

TEST_F(FormInstancesTest, PitOWithoutAFirstInstanceCopiesEmptyIdentification) {
    CreatePitOInstance(set, "PITOa_1");
    EXPECT_EQ(ReadBytes(set), "[PITOa_1]\r\nP4=1\r\nP1=\r\nP2=\r\n");
}

} // namespace
