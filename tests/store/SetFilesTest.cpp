#include "store/SetFiles.h"

#include "TempFolder.h"
#include "store/FileLocks.h"
#include "store/StoreError.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

// A set name that is no regular file is left out of the list with a note, never opened (a FIFO
// would block), and its number is never given to a new set.
TEST(SetFilesTest, ASetNameThatIsNoRegularFileIsSkippedWithANote) {
    TempFolder save;
    WriteBytes(save.file("1.ip6"), "[MAIN]\r\nPIT=PIT37\r\n");
    ASSERT_EQ(::mkfifo(save.file("2.ip6").c_str(), 0600), 0);
    std::filesystem::create_directory(save.file("3.ip6"));
    std::filesystem::create_symlink(save.file("brak.ip6"), save.file("4.ip6"));
    WriteBytes(save.file("5.ip6"), "[MAIN]\r\nPIT=PIT28\r\n");
    std::vector<std::string> skipped;
    EXPECT_EQ(SavedSetNumbers(save.path(), &skipped), (std::vector<int>{1, 5}));
    EXPECT_EQ(skipped, (std::vector<std::string>{"2.ip6 (to jest kolejka FIFO, nie zwykły plik)",
                                                 "3.ip6 (to jest folder, nie plik)",
                                                 "4.ip6 (dowiązanie do pliku, którego nie ma)"}));
    EXPECT_EQ(FirstFreeSetNumber(save.path()), 6);
    EXPECT_EQ(SetFileProblem(save.file("2.ip6")), "Nie można odczytać pliku " + save.file("2.ip6") +
                                                      ": to jest kolejka FIFO, nie zwykły plik.");
    EXPECT_EQ(SetFileProblem(save.file("9.ip6")),
              "Nie ma pliku zestawu " + save.file("9.ip6") + ".");
    EXPECT_EQ(SetFileProblem(save.file("1.ip6")), "");
}

// A set that another velmain shows cannot be claimed or deleted here; once it is let go, it
// can, and its lock files go with it.
TEST(SetFilesTest, ASetShownByAnotherVelmainIsNeitherClaimedNorDeleted) {
    TempFolder save;
    const std::string set = save.file("1.ip6");
    WriteBytes(set, "[MAIN]\r\nPIT=PIT37\r\n");
    SetClaim other; // the other velmain: a lock of its own on the same file
    ASSERT_TRUE(other.claim(set));
    SetClaim here;
    EXPECT_FALSE(here.claim(set));
    std::string error;
    EXPECT_FALSE(DeleteSetFile(set, error));
    EXPECT_EQ(error, "Zestawu nie można usunąć: jest otwarty w innym oknie programu Velunor 2006.");
    EXPECT_TRUE(std::filesystem::exists(set));

    other.release();
    EXPECT_TRUE(here.claim(set));
    here.release();
    { const FileWriteLock writer(set); }
    EXPECT_TRUE(DeleteSetFile(set, error)) << error;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(save.path()), {}), 0);
}

} // namespace
