#include "printing/PrintPlan.h"
#include "DataSetFixture.h"

namespace {

using PrintPlanTest = DataSetFixture;

std::vector<std::string> names(const std::vector<PrintedPage>& pages) {
    std::vector<std::string> out;
    for (const auto& page : pages)
        out.push_back(page.className + "@" + page.section);
    return out;
}

TEST_F(PrintPlanTest, FormsPrintInTheirOrderEveryInstanceEveryPage) {
    writeSet("[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\nP9=X\r\n[PITOa]\r\nP4=1\r\n[PITOa_1]\r\nP4=2\r\n");
    EXPECT_EQ(names(PrintedPages({"PIT/O", "PIT-37"})),
              (std::vector<std::string>{"TPIT37a@PIT37a", "TPIT37b@PIT37a", "TPIT37c@PIT37a",
                                        "TPITOa@PITOa", "TPITOb@PITOa", "TPITOa@PITOa_1",
                                        "TPITOb@PITOa_1"}));
    EXPECT_EQ(names(PrintedPages({"PIT/B", "PIT/M małżonek", "PIT-2K"})),
              (std::vector<std::string>{"TPITBa@PITBa", "TPITBb@PITBa", "TPITMa@PITMa_M",
                                        "TPIT2Ka@PIT2Ka", "TPIT2Kb@PIT2Ka"}));
    EXPECT_TRUE(PrintedPages({}).empty());
    EXPECT_EQ(PrintBoxes().size(), 18u);
}

} // namespace
