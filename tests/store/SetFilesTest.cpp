#include "store/SetFiles.h"

#include "TempFolder.h"
#include "store/StoreError.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(SetFilesTest, NumbersAreTheSmallestFreeAndOnlyOneTo300AreListed) {
    TempFolder save;
    EXPECT_EQ(FirstFreeSetNumber(save.path()), 1);
    EXPECT_TRUE(SavedSetNumbers(save.path()).empty());
    WriteBytes(save.file("1.ip6"), "");
    WriteBytes(save.file("3.ip6"), "");
    WriteBytes(save.file("03.ip6"), "");
    WriteBytes(save.file("301.ip6"), "");
    EXPECT_EQ(FirstFreeSetNumber(save.path()), 2);
    EXPECT_EQ(SavedSetNumbers(save.path()), (std::vector<int>{1, 3}));
}

TEST(SetFilesTest, Number301IsGivenWhenOneTo300AreTaken) {
    TempFolder save;
    for (int n = 1; n <= 300; ++n)
        WriteBytes(save.file(SetFileName(n)), "");
    EXPECT_EQ(FirstFreeSetNumber(save.path()), 301);
    EXPECT_EQ(SavedSetNumbers(save.path()).size(), 300u);
}

TEST(SetFilesTest, MissingSaveFolderIsCreated) {
    TempFolder program;
    CreateSaveFolder(program.file("SAVE/"));
    EXPECT_TRUE(std::filesystem::is_directory(program.file("SAVE")));
    CreateSaveFolder(program.file("SAVE/"));
    WriteBytes(program.file("plik"), "");
    EXPECT_THROW(CreateSaveFolder(program.file("plik/SAVE/")), StoreError);
}

TEST(SetFilesTest, VersionDateComesFromWersjaIni) {
    TempFolder program;
    EXPECT_EQ(ReadVersionDate(program.path(), "wersja.ini"), "brak danych");
    WriteBytes(program.file("wersja.ini"), "[WERSJA]\r\nData=15-01-2007\r\n");
    EXPECT_EQ(ReadVersionDate(program.path(), "wersja.ini"), "15-01-2007");
}

} // namespace
