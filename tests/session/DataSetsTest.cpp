/*
 * Creates, lists, opens and deletes numbered set files in a real save folder and checks that the
 * globals for the current set follow. A set that is open carries a claim kept by a singleton, so
 * the fixture starts with no set open and gives the claim up at the end. The later tests make an
 * operation fail, through a lock held elsewhere or a read-only folder, and expect the set open
 * before to stay open with its file in place.
 */
#include "session/DataSets.h"
#include "DataSetFixture.h"
#include "SmallFileSystem.h"
#include "store/FileLocks.h"

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class DataSetsTest : public DataSetFixture {
protected:
    // The base fixture has already run when this body starts, so a current set it may have chosen
    // is dropped here and creation begins from no open set.
    DataSetsTest() { CurrentSetFile.clear(); }
    // The claim lives in a singleton and would otherwise stay held while the next test makes its
    // own files.
    ~DataSetsTest() override { SetClaim::instance().release(); }

    std::vector<std::string> labels() {
        std::vector<std::string> listed;
        for (const SavedSet& set : ListSavedSets().sets)
            listed.push_back(set.label);
        return listed;
    }
};

TEST_F(DataSetsTest, SetsAreCreatedOpenedAndDeletedOnDisk) {
    ASSERT_TRUE(CreateDataSet(Declaration::PIT37, 2));
    EXPECT_EQ(CurrentSetFile, "1.ip6");
    ASSERT_TRUE(CreateDataSet(Declaration::PIT28, 0));
    EXPECT_EQ(CurrentSetFile, "2.ip6");
    EXPECT_TRUE(IsOpenSet(2));
    EXPECT_EQ(DeclarationKind, Declaration::PIT28);
    // Set 2 is the open one now, so set 1 can be rewritten from outside. Its label then proves
    // that the list is read from the files: the name comes from P9 and P10, and a set without them
    // is shown as "bez nazwy".
    WriteBytes(SaveFolder() + "1.ip6",
               "[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\nP9=NOWAK\r\nP10=ANNA\r\n");
    EXPECT_EQ(labels(),
              (std::vector<std::string>{"nr 1: NOWAK ANNA (PIT-37)", "nr 2: bez nazwy (PIT-28)"}));

    ASSERT_TRUE(OpenDataSet(1));
    EXPECT_EQ(CurrentSetFile, "1.ip6");
    EXPECT_EQ(DeclarationKind, Declaration::PIT37);
    EXPECT_EQ(AllowedForms, AllowedFormsOf(Declaration::PIT37));

    ASSERT_TRUE(DeleteDataSet(2)); // another set: the open one stays open
    EXPECT_FALSE(fs::exists(SaveFolder() + "2.ip6"));
    EXPECT_EQ(CurrentSetFile, "1.ip6");
    ASSERT_TRUE(DeleteDataSet(1)); // the open set: none is open
    EXPECT_EQ(CurrentSetFile, "");
    EXPECT_TRUE(labels().empty());
    // Each remaining entry is reported by name instead of a bare count.
    for (const auto& entry : fs::directory_iterator(SaveFolder()))
        ADD_FAILURE() << "left behind: " << entry.path(); // the lock files went with the sets
}

TEST_F(DataSetsTest, ASetShownByAnotherVelmainIsNeitherOpenedNorDeleted) {
    ASSERT_TRUE(CreateDataSet(Declaration::PIT37, 1));
    // Creating the second set moves this program away from the first, so the lock taken next does
    // not compete with its own claim.
    ASSERT_TRUE(CreateDataSet(Declaration::PIT38, 0));
    // A further descriptor on the set's lock file plays the other window within this process. It
    // has to stay open until the last check, because closing it gives the lock up.
    const int other = LockBeside(OpenLockFileOf(SaveFolder() + "1.ip6"), false);
    ASSERT_GE(other, 0);

    const Outcome opened = OpenDataSet(1);
    EXPECT_FALSE(opened);
    EXPECT_EQ(opened.why(), "Zestaw 1.ip6 (bez nazwy (PIT-37)) jest już otwarty w innym oknie "
                            "programu Velunor 2006.\r\nZamknij go tam albo wybierz inny zestaw.");
    const Outcome deleted = DeleteDataSet(1);
    EXPECT_EQ(deleted.why(),
              "Zestawu nie można usunąć: jest otwarty w innym oknie programu Velunor 2006.");
    EXPECT_TRUE(fs::exists(SaveFolder() + "1.ip6"));
    // The refusal comes before anything is switched: the file name and the kind still belong to
    // the second set.
    EXPECT_EQ(CurrentSetFile, "2.ip6");
    EXPECT_EQ(DeclarationKind, Declaration::PIT38);
    ::close(other);
}

TEST_F(DataSetsTest, AReadOnlyFolderRefusesNewAndDeletedSetsWithTheReason) {
    WriteBytes(SaveFolder() + "1.ip6", "[MAIN]\r\nPIT=PIT37\r\n");
    ASSERT_TRUE(OpenDataSet(1));
    SmallFileSystem save(SaveFolder());
    if (!save.canMakeReadOnly())
        GTEST_SKIP() << "root writes into any folder but a read-only file system, and mounting "
                        "one was not allowed here";
    // The folder may now be a freshly mounted file system that hides the file written above, so
    // the set is written again. Its kind is PIT36 this time, which lets the checks below tell the
    // two files apart.
    WriteBytes(SaveFolder() + "1.ip6", "[MAIN]\r\nPIT=PIT36\r\n"); // on the small file system
    ASSERT_TRUE(OpenDataSet(1));
    ASSERT_TRUE(save.makeReadOnly());

    const Outcome created = CreateDataSet(Declaration::PIT28, 0);
    EXPECT_FALSE(created);
    EXPECT_TRUE(created.why().starts_with("Nie można")) << created.why();
    EXPECT_EQ(CurrentSetFile, "1.ip6");
    EXPECT_EQ(DeclarationKind, Declaration::PIT36);

    const Outcome deleted = DeleteDataSet(1);
    EXPECT_FALSE(deleted);
    // Only the part up to the colon is compared, since the reason after it depends on how the
    // folder was made read-only.
    EXPECT_TRUE(deleted.why().starts_with("Nie można usunąć pliku " + SaveFolder() + "1.ip6: "))
        << deleted.why();
    EXPECT_EQ(CurrentSetFile, "1.ip6");
    EXPECT_TRUE(fs::exists(SaveFolder() + "1.ip6"));
    ASSERT_TRUE(save.makeWritable());
}

} // namespace
