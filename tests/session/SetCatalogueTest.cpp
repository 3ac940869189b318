#include "session/SetCatalogue.h"
#include "DataSetFixture.h"

#include <filesystem>

namespace {

using SetCatalogueTest = DataSetFixture;

TEST_F(SetCatalogueTest, LabelsNameTheTaxpayerAndTheKind) {
    struct Case {
        const char* set;
        const char* label;
    } cases[] = {
        {"[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\nP9= KOWALSKI \r\nP10=JAN\r\n",
         "KOWALSKI JAN (PIT-37)"},
        {"[MAIN]\r\nPIT=PIT37\r\n", "bez nazwy (PIT-37)"},
        {"[MAIN]\r\nPIT=PIT36\r\n[PIT36a]\r\nP9=NOWAK\r\n", "NOWAK  (PIT-36)"},
        {"[MAIN]\r\nPIT=PIT28\r\n[PIT28a]\r\nP6=A\r\nP7=B\r\nP9=C\r\n", "A B (PIT-28)"},
        {"[MAIN]\r\nPIT=PIT36L\r\n[PIT36La]\r\nP7=A\r\nP8=B\r\n", "A B (PIT-36L)"},
        {"[MAIN]\r\nPIT=PIT38\r\n[PIT38a]\r\nP8=B\r\n", " B (PIT-38)"},
        {"[MAIN]\r\nPIT=PIT40\r\n[PIT40a]\r\nP7A=[X]\r\nP8=FIRMA SA\r\n", "FIRMA SA  (PIT-40)"},
        {"[MAIN]\r\nPIT=PIT99\r\n[PIT37a]\r\nP9=X\r\n", "bez nazwy "},
        {"", "bez nazwy "},
    };
    for (const auto& c : cases) {
        writeSet(c.set);
        EXPECT_EQ(SetLabel(DataSetPath()), c.label) << c.set;
    }
    EXPECT_EQ(SetLabel(SaveFolder() + "99.ip6"), "bez nazwy ");
}

TEST_F(SetCatalogueTest, PrintsAreTitledWithTheKindAndTheTaxpayer) {
    const std::pair<const char*, const char*> cases[] = {
        {"[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\nP9= KOWALSKI \r\nP10=JAN\r\n", "PIT-37 KOWALSKI JAN"},
        {"[MAIN]\r\nPIT=PIT37\r\n", "PIT-37"},
        {"[MAIN]\r\nPIT=PIT38\r\n[PIT38a]\r\nP8=B\r\n", "PIT-38 B"},
        {"[MAIN]\r\nPIT=PIT40\r\n[PIT40a]\r\nP8=FIRMA SA\r\n", "PIT-40 FIRMA SA"},
        {"[MAIN]\r\nPIT=PIT99\r\n[PIT37a]\r\nP9=X\r\n", ""},
    };
    for (const auto& [set, title] : cases) {
        writeSet(set);
        EXPECT_EQ(ReturnTitle(DataSetPath()), title) << set;
    }
}

TEST_F(SetCatalogueTest, NewSetTakesTheFirstFreeNumberAndItsWayOfTaxation) {
    WriteBytes(SaveFolder() + "1.ip6", "");
    WriteBytes(SaveFolder() + "3.ip6", "");
    EXPECT_EQ(CreateNewSet(Declaration::PIT37, 4), "2.ip6");
    EXPECT_EQ(CurrentSetFile, "2.ip6");
    EXPECT_EQ(DeclarationKind, Declaration::PIT37);
    EXPECT_EQ(ReadBytes(SaveFolder() + "2.ip6"),
              "[MAIN]\r\nPIT=PIT37\r\nVER=06\r\n[PIT37a]\r\nP6a=[  ]\r\nP6b=[  ]\r\nP6c=[  ]\r\n"
              "P6d=[X]\r\n");
    EXPECT_EQ(CreateNewSet(Declaration::PIT28, 0), "4.ip6");
    EXPECT_EQ(ReadBytes(SaveFolder() + "4.ip6"), "[MAIN]\r\nPIT=PIT28\r\nVER=06\r\n");
    EXPECT_EQ(AllowedForms, AllowedFormsOf(Declaration::PIT28));
}

TEST_F(SetCatalogueTest, MissingSaveFolderIsCreatedWithTheFirstSet) {
    std::filesystem::remove_all(SaveFolder());
    EXPECT_EQ(CreateNewSet(Declaration::PIT36, 2), "1.ip6");
    EXPECT_EQ(ReadBytes(SaveFolder() + "1.ip6"),
              "[MAIN]\r\nPIT=PIT36\r\nVER=06\r\n[PIT36a]\r\nP6a=[  ]\r\nP6b=[X]\r\nP6c=[  ]\r\n"
              "P6d=[  ]\r\n");
}

TEST_F(SetCatalogueTest, OpeningASetOfUnknownKindKeepsTheKindInForce) {
    SetDeclarationKind(Declaration::PIT38);
    writeSet("[MAIN]\r\nPIT=PIT37\r\n");
    OpenSetFile(DataSetPath());
    EXPECT_EQ(DeclarationKind, Declaration::PIT37);
    writeSet("[MAIN]\r\nPIT=pit36\r\n");
    OpenSetFile(DataSetPath());
    EXPECT_EQ(DeclarationKind, Declaration::PIT37);
    EXPECT_EQ(AllowedForms, AllowedFormsOf(Declaration::PIT37));
}

} // namespace
