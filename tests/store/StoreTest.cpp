#include "store/Store.h"

#include "TempFolder.h"
#include "store/StoreBatch.h"
#include "store/StoreError.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class StoreTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string set = folder.file("1.ip6");
    Store& store = Store::instance();

    void expectWriteError(const std::string& expectedText, const std::function<void()>& write) {
        try {
            write();
            FAIL() << "no error";
        } catch (const StoreError& e) {
            EXPECT_EQ(std::string(e.what()), expectedText);
        }
    }
};

TEST_F(StoreTest, MissingFileReadsDefaultsAndTheFirstWriteCreatesIt) {
    EXPECT_EQ(store.readKey(set, "MAIN", "PIT", "brak"), "brak");
    EXPECT_FALSE(store.sectionExists(set, "MAIN"));
    store.writeKey(set, "MAIN", "PIT", "PIT37");
    store.writeKey(set, "MAIN", "VER", "06");
    EXPECT_EQ(ReadBytes(set), "[MAIN]\r\nPIT=PIT37\r\nVER=06\r\n");
}

TEST_F(StoreTest, PolishLettersAreWindows1250OnDiskAndUtf8InMemory) {
    store.writeKey(set, "PIT37a", "P9", "ŻÓŁKIEWSKA-ŚLĘCZEK");
    EXPECT_EQ(ReadBytes(set), "[PIT37a]\r\nP9=\xAF\xD3\xA3KIEWSKA-\x8CL\xCA"
                              "CZEK\r\n");
    WriteBytes(set, "[PIT37a]\r\nP10=\xA3\xD3"
                    "D\x8F\r\n");
    EXPECT_EQ(store.readKey(set, "PIT37a", "P10", ""), "ŁÓDŹ");
}

TEST_F(StoreTest, ValueTheFileCannotHoldIsRefusedNamingTheField) {
    store.writeKey(set, "PIT37a", "P9", "KOWALSKA");
    const std::string before = ReadBytes(set);
    expectWriteError("Nie można zapisać pola P10: znaku „✓” nie da się przechować w pliku "
                     "zestawu danych (Windows-1250).",
                     [&] { store.writeKey(set, "PIT37a", "P10", "ANNA ✓"); });
    expectWriteError("Nie można zapisać pola P11: tekst zawiera znak, którego plik zestawu danych "
                     "nie może przechować (np. koniec wiersza).",
                     [&] { store.writeKey(set, "PIT37a", "P11", "dwa\r\nwiersze"); });
    EXPECT_EQ(ReadBytes(set), before);
    EXPECT_EQ(store.readKey(set, "PIT37a", "P10", "-"), "-");
}

TEST_F(StoreTest, CommentsAndOddLinesSurviveAnyNumberOfWrites) {
    const std::string original = "; zestaw\r\n[MAIN]\r\nPIT=PIT37\r\n\r\n"
                                 "# not a key\r\n[PIT37a]\r\n  P9   =  X  \r\n\r\n";
    WriteBytes(set, original);
    for (int i = 0; i < 20; ++i) {
        store.writeKey(set, "pit37a", "p9", "NAZWISKO " + std::to_string(i));
        store.writeKey(set, "PIT37a", "P10", std::to_string(i));
    }
    EXPECT_EQ(ReadBytes(set), "; zestaw\r\n[MAIN]\r\nPIT=PIT37\r\n\r\n# not a key\r\n[PIT37a]\r\n"
                              "  P9   =NAZWISKO 19\r\nP10=19\r\n\r\n");
}

TEST_F(StoreTest, RoundTripOfValuesWithBlanksQuotesAndLongText) {
    const std::string longText(2100, 'x');
    struct Case {
        std::string written;
        std::string read;
    } cases[] = {{"  KOWALSKI  ", "KOWALSKI"},
                 {"\"w cudzysłowie\"", "w cudzysłowie"},
                 {"'pojedyncze'", "pojedyncze"},
                 {"\"tylko z lewej", "\"tylko z lewej"},
                 {"", ""},
                 {longText, longText.substr(0, 2047)}};
    for (const auto& c : cases) {
        store.writeKey(set, "S", "K", c.written);
        EXPECT_EQ(store.readKey(set, "s", "k", "default"), c.read);
    }
}

TEST_F(StoreTest, ReadsTheFileAgainWhenItChangedOnDisk) {
    store.writeKey(set, "MAIN", "PIT", "PIT37");
    EXPECT_EQ(store.readKey(set, "MAIN", "PIT", ""), "PIT37");
    WriteBytes(set, "[MAIN]\r\nPIT=PIT28\r\nVER=06\r\n");
    EXPECT_EQ(store.readKey(set, "MAIN", "PIT", ""), "PIT28");
    std::filesystem::remove(set);
    EXPECT_EQ(store.readKey(set, "MAIN", "PIT", "brak"), "brak");
}

TEST_F(StoreTest, ABatchLooksAtTheFileOnDiskOnceAtItsStart) {
    store.writeKey(set, "MAIN", "PIT", "PIT37");
    {
        StoreBatch batch;
        EXPECT_EQ(store.readKey(set, "MAIN", "PIT", ""), "PIT37");
        WriteBytes(set, "[MAIN]\r\nPIT=PIT28\r\nVER=06\r\n");
        EXPECT_EQ(store.readKey(set, "MAIN", "PIT", ""), "PIT37"); // one operation, one file
        batch.commit();
    }
    EXPECT_EQ(store.readKey(set, "MAIN", "PIT", ""), "PIT28");
    {
        StoreBatch batch;
        EXPECT_EQ(store.readKey(set, "MAIN", "VER", ""), "06");
        batch.commit();
    }
}

TEST_F(StoreTest, BatchWritesAreSeenAtOnceAndReachTheDiskTogether) {
    store.writeKey(set, "PIT37a", "P58", "100,00");
    const std::string before = ReadBytes(set);
    {
        StoreBatch batch;
        store.writeKey(set, "PIT37a", "P58", "200,00");
        store.writeKey(set, "PIT37a", "P59", "10,00");
        EXPECT_EQ(store.readKey(set, "PIT37a", "P58", ""), "200,00");
        EXPECT_EQ(ReadBytes(set), before);
        batch.commit();
    }
    EXPECT_EQ(ReadBytes(set), "[PIT37a]\r\nP58=200,00\r\nP59=10,00\r\n");
}

TEST_F(StoreTest, BatchEndedWithoutCommitLeavesMemoryAsTheDisk) {
    store.writeKey(set, "PIT37a", "P58", "100,00");
    try {
        StoreBatch batch;
        store.writeKey(set, "PIT37a", "P58", "200,00");
        {
            StoreBatch inner; // nested batches reach the disk only with the outermost one
            store.writeKey(set, "PIT37a", "P60", "1,00");
            inner.commit();
        }
        throw std::runtime_error("calculation failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store.readKey(set, "PIT37a", "P58", ""), "100,00");
    EXPECT_EQ(store.readKey(set, "PIT37a", "P60", "brak"), "brak");
}

TEST_F(StoreTest, FailedCommitSaysWhyInPolishAndRollsMemoryBack) {
    store.writeKey(set, "PIT37a", "P58", "100,00");
    ::chmod(set.c_str(), 0444);
    const std::string fullPath = std::filesystem::absolute(set).lexically_normal().string();
    expectWriteError("Nie można zapisać pliku " + fullPath + ": brak prawa zapisu.", [&] {
        StoreBatch batch;
        store.writeKey(set, "PIT37a", "P58", "200,00");
        store.writeKey(set, "PIT37a", "P59", "1,00");
        batch.commit();
    });
    EXPECT_EQ(store.readKey(set, "PIT37a", "P58", ""), "100,00");
    EXPECT_EQ(store.readKey(set, "PIT37a", "P59", "brak"), "brak");
    EXPECT_EQ(ReadBytes(set), "[PIT37a]\r\nP58=100,00\r\n");

    const std::string inMissingFolder = folder.file("SAVE/2.ip6");
    expectWriteError("Nie można zapisać pliku " + folder.path() +
                         "SAVE/2.ip6: nie ma folderu, w którym miałby się znaleźć.",
                     [&] { store.writeKey(inMissingFolder, "MAIN", "PIT", "PIT37"); });
    EXPECT_EQ(store.readKey(inMissingFolder, "MAIN", "PIT", "brak"), "brak");
}

TEST_F(StoreTest, SectionsExistOnlyWithKeysAndAreErasedWhole) {
    WriteBytes(set, "[MAIN]\r\nPIT=PIT37\r\n[Empty]\r\n[PITOa]\r\nP4=1\r\nP11=5,00\r\n");
    EXPECT_TRUE(store.sectionExists(set, "pitoa"));
    EXPECT_FALSE(store.sectionExists(set, "Empty"));
    EXPECT_EQ(store.readKeys(set, "PITOa", {"P4", "P5", "P11"}, "?"),
              (std::vector<std::string>{"1", "?", "5,00"}));
    store.eraseSection(set, "pitoa");
    EXPECT_FALSE(store.sectionExists(set, "PITOa"));
    EXPECT_EQ(ReadBytes(set), "[MAIN]\r\nPIT=PIT37\r\n[Empty]\r\n");
}

TEST_F(StoreTest, InstancesAreFoundByTheNameBeforeTheSeparator) {
    WriteBytes(set, "[MAIN]\r\nPIT=PIT36\r\n[PITMa]\r\nP1=1\r\n[PITOa]\r\nP4=1\r\n"
                    "[PITMa_M]\r\nP1=2\r\n[pitoa_1]\r\nP4=2\r\n[PITOab]\r\nP4=3\r\n");
    EXPECT_EQ(store.listInstances(set, "PITMa"), (std::vector<std::string>{"PITMa", "PITMa_M"}));
    EXPECT_EQ(store.listInstances(set, "PITMa_M"), std::vector<std::string>{});
    EXPECT_EQ(store.listInstances(set, "PITOa"), (std::vector<std::string>{"PITOa", "pitoa_1"}));
    EXPECT_EQ(store.countInstances(set, "PITOa"), 2);
    EXPECT_EQ(store.countInstances(set, "PITZGa"), 0);
}

// Another writer changed the file while the operation ran: the operation's writes go onto the
// newest file, so the other writer's values stay.
TEST_F(StoreTest, AnOperationsWritesGoOntoTheNewestFile) {
    WriteBytes(set, "[PIT37a]\r\nP58=100,00\r\n[PITOa]\r\nP4=1\r\n");
    {
        StoreBatch batch;
        store.writeKey(set, "PIT37a", "P58", "200,00");
        store.eraseSection(set, "PITOa");
        WriteBytes(set, "[PIT37a]\r\nP58=100,00\r\nP60=5,00\r\n[PITOa]\r\nP4=1\r\nP5=X\r\n"
                        "[PITDa]\r\nP1=x\r\n");
        store.writeKey(set, "PIT37a", "P59", "1,00");
        batch.commit();
    }
    EXPECT_EQ(ReadBytes(set), "[PIT37a]\r\nP58=200,00\r\nP60=5,00\r\nP59=1,00\r\n"
                              "[PITDa]\r\nP1=x\r\n");
    EXPECT_EQ(store.readKey(set, "PIT37a", "P60", ""), "5,00");
}

// A set that exists but cannot be read is never taken for an empty one: every read and write
// fails naming the file and the reason, and nothing is written over it. A FIFO does not block.
TEST_F(StoreTest, ASetThatCannotBeReadFailsWithTheReasonAndIsNeverWritten) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* reason;
        bool needsNonRoot; // root reads a file whatever its mode
    } cases[] = {
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "to jest kolejka FIFO, nie zwykły plik", false},
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); },
         "to jest folder, nie plik", false},
        {"mode 0200",
         [](const std::string& p) {
             WriteBytes(p, "[MAIN]\r\nPIT=PIT37\r\n");
             ASSERT_EQ(::chmod(p.c_str(), 0200), 0);
         },
         "brak prawa dostępu do pliku", true},
    };
    for (const Case& c : cases) {
        if (c.needsNonRoot && ::geteuid() == 0)
            continue;
        const std::string path = folder.file(std::string(c.name) + ".ip6");
        c.make(path);
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        const std::string failure = "Nie można odczytać pliku " + path + ": " + c.reason + ".";
        expectWriteError(failure, [&] { store.readKey(path, "MAIN", "PIT", "brak"); });
        expectWriteError(failure, [&] { store.sectionExists(path, "MAIN"); });
        expectWriteError(failure, [&] { store.writeKey(path, "MAIN", "PIT", "PIT28"); });
        expectWriteError(failure, [&] {
            StoreBatch batch;
            store.eraseSection(path, "MAIN");
            batch.commit();
        });
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
        EXPECT_EQ(after.st_size, before.st_size) << c.name;
    }
}

// The set was read, then became unreadable: the next commit reads it under the writer's lock,
// fails with the reason and writes nothing.
TEST_F(StoreTest, ACommitOverASetThatBecameUnreadableWritesNothing) {
    store.writeKey(set, "MAIN", "PIT", "PIT37");
    EXPECT_EQ(store.readKey(set, "MAIN", "PIT", ""), "PIT37");
    std::filesystem::remove(set);
    ASSERT_EQ(::mkfifo(set.c_str(), 0600), 0);
    const std::string fullPath = std::filesystem::absolute(set).lexically_normal().string();
    expectWriteError("Nie można odczytać pliku " + fullPath +
                         ": to jest kolejka FIFO, nie zwykły plik.",
                     [&] { store.writeKey(set, "MAIN", "VER", "06"); });
    struct stat st {};
    ASSERT_EQ(::stat(set.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

} // namespace

// Which sections an operation changed: compared with what they held at the mark taken before it.
TEST_F(StoreTest, ChangedSectionsAreThoseWhoseLinesDifferFromTheMark) {
    const std::string start = "[PIT37a]\r\nP9=NOWAK\r\nP33=100,00\r\n[PITDa]\r\nP1=111\r\n"
                              "[PITOa]\r\nP4=1\r\n";
    struct Case {
        const char* name;
        std::function<void()> operation;
        std::vector<std::string> changed; // {"*"}: every section
    } cases[] = {
        {"a value changed", [&] { store.writeKey(set, "PIT37a", "P33", "200,00"); }, {"PIT37a"}},
        {"the value held written again", [&] { store.writeKey(set, "PITDa", "P1", "111"); }, {}},
        {"changed and written back",
         [&] {
             store.writeKey(set, "PIT37a", "P33", "");
             store.writeKey(set, "PIT37a", "P33", "100,00");
         },
         {}},
        {"a key added and a section erased",
         [&] {
             store.writeKey(set, "PITDa", "P4", "NOWAK");
             store.eraseSection(set, "PITOa");
         },
         {"PITDa", "PITOa"}},
        {"a new section", [&] { store.writeKey(set, "PITBa_1", "P1", "111"); }, {"PITBa_1"}},
        {"the name in other letter case",
         [&] { store.writeKey(set, "pit37A", "P9", "X"); },
         {"PIT37a"}},
        {"a batch dropped",
         [&] {
             StoreBatch dropped;
             store.writeKey(set, "PIT37a", "P33", "200,00");
         },
         {"*"}},
        {"another writer changed the file",
         [&] { WriteBytes(set, start + "[PITBa]\r\nP1=111\r\n"); },
         {"*"}},
    };
    for (const Case& c : cases) {
        WriteBytes(set, start);
        store.sectionNames(set); // read before the mark
        const std::uint64_t mark = store.changeMark();
        c.operation();
        const ChangedSections changed = store.changedSince(set, mark);
        if (c.changed == std::vector<std::string>{"*"}) {
            EXPECT_TRUE(changed.all()) << c.name;
            continue;
        }
        EXPECT_FALSE(changed.all()) << c.name;
        EXPECT_EQ(changed.names().size(), c.changed.size()) << c.name;
        for (const std::string& section : c.changed)
            EXPECT_TRUE(changed.contains(section)) << c.name << ": " << section;
        EXPECT_FALSE(changed.contains("MAIN")) << c.name;
    }

    // Only the latest mark is compared exactly; an earlier one names every section written since.
    const std::uint64_t earlier = store.changeMark();
    const std::uint64_t latest = store.changeMark();
    store.writeKey(set, "PITDa", "P1", "111");
    EXPECT_EQ(store.changedSince(set, latest).names(), std::vector<std::string>{});
    EXPECT_EQ(store.changedSince(set, earlier).names(), std::vector<std::string>{"PITDa"});
}
