#include "printing/PageReport.h"
#include "DataSetFixture.h"
#include "PageCounts.h"
#include "catalogue/PageCatalogue.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBForm.h"
#include "formengine/TKVBReport.h"

namespace {

using PageReportTest = DataSetFixture;

TEST_F(PageReportTest, EveryPageBecomesAPlainReportOfItsValues) {
    writeSet("[MAIN]\r\nPIT=PIT37\r\n");
    for (const PageInfo& page : AllPages()) {
        const std::string className(page.className);
        const auto copy = MakePageReport({className, page.firstPageName()});
        ASSERT_TRUE(copy) << className;
        EXPECT_TRUE(copy->form->ComponentsOf<TKVBEditField>().empty()) << className;
        EXPECT_EQ(copy->report->Name(), std::string(page.reportComponent)) << className;
        EXPECT_EQ(static_cast<int>(copy->form->ComponentsOf<TKVBField>().size()),
                  CountsOf(page.className).fields + (copy->form->FindComponent("pnr") ? 1 : 0))
            << className;
    }
}

TEST_F(PageReportTest, FieldsPrintThePagesValueEvenWhenEmpty) {
    writeSet("[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\nP33=1234,50\r\nP34=\r\n");
    const auto copy = MakePageReport({"TPIT37b", "PIT37a"});
    ASSERT_TRUE(copy);
    auto value = [&](const char* name) {
        return dynamic_cast<TKVBField*>(copy->form->FindComponent(name))->Values();
    };
    EXPECT_EQ(value("p33"), std::vector<std::string>{"1234,50"});
    EXPECT_EQ(value("p34"), std::vector<std::string>{""});     // empty prints empty
    EXPECT_EQ(value("p35"), std::vector<std::string>{"0,00"}); // missing: the clear value
}

} // namespace
