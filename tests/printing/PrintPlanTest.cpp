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

TEST_F(PrintPlanTest, BoxesAreNamedByTheirSections) {
    std::vector<std::string> all;
    for (const PrintBox& box : PrintBoxes())
        all.push_back(PrintBoxName(box));
    EXPECT_EQ(all,
              (std::vector<std::string>{"PIT28", "PIT36", "PIT36L", "PIT37", "PIT38", "PIT40",
                                        "PITB", "PITZG", "PITD", "PITM", "PITM_M", "PITO", "PITX",
                                        "PITX_M", "PITZ", "PIT2K", "PIT28A", "PIT28B"}));
    const std::pair<const char*, const char*> found[] = {
        {"PIT37", "PIT-37"},          {"pit-37", "PIT-37"},     {"PIT/O", "PIT/O"},
        {"pitm_m", "PIT/M małżonek"}, {"PIT-28/A", "PIT-28/A"}, {"PIT36L", "PIT-36L"}};
    for (const auto& [name, caption] : found) {
        ASSERT_NE(FindPrintBox(name), nullptr) << name;
        EXPECT_EQ(FindPrintBox(name)->caption, caption) << name;
    }
    for (const char* unknown : {"PIT99", "PIT37a", "", "PITM_"})
        EXPECT_EQ(FindPrintBox(unknown), nullptr) << unknown;
}

TEST_F(PrintPlanTest, TheFormsOfTheSetAreTickedAtStart) {
    const std::string forms = "[PITOa_1]\r\nP4=2\r\n[PITMa_M]\r\nP1=1\r\n[PIT37a]\r\nP9=X\r\n";
    writeSet("[MAIN]\r\nPIT=PIT36\r\n[PIT36a]\r\nP6B=[  ]\r\n" + forms);
    SetDeclarationKind(Declaration::PIT36);
    // PIT/O only as a further instance, the spouse's PIT/M without joint taxation and a PIT-37
    // that the set may not hold are not ticked.
    EXPECT_EQ(BoxesTickedAtStart(), (std::vector<std::string>{"PIT-36"}));
    EXPECT_TRUE(PrintBoxEnabled(*FindPrintBox("PITB")));
    EXPECT_FALSE(PrintBoxEnabled(*FindPrintBox("PIT37")));
    EXPECT_FALSE(PrintBoxEnabled(*FindPrintBox("PITM_M")));

    writeSet("[MAIN]\r\nPIT=PIT36\r\n[PIT36a]\r\nP6B=[X]\r\n" + forms);
    EXPECT_EQ(BoxesTickedAtStart(), (std::vector<std::string>{"PIT-36", "PIT/M małżonek"}));
}

} // namespace
