#include "store/DurableFile.h"

#include "TempFolder.h"
#include "store/SetFiles.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

mode_t modeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Sets the process's umask for the life of the object.
class Umask {
public:
    explicit Umask(mode_t mask)
        : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

TEST(DurableFileTest, ANewFileTakesTheUmaskAndARewriteKeepsTheMode) {
    struct Case {
        mode_t umask;
        mode_t created;
    } cases[] = {{077, 0600}, {022, 0644}, {027, 0640}, {002, 0664}};
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string set = folder.file("1.ip6");
        {
            Umask mask(c.umask);
            ASSERT_TRUE(ReplaceFileDurably(set, "[MAIN]\r\nPIT=PIT37\r\n"));
        }
        EXPECT_EQ(modeOf(set), c.created) << std::oct << c.umask;
        ASSERT_EQ(::chmod(set.c_str(), 0604), 0);
        ASSERT_TRUE(ReplaceFileDurably(set, "[MAIN]\r\nPIT=PIT36\r\n"));
        EXPECT_EQ(modeOf(set), 0604u) << std::oct << c.umask;
        EXPECT_EQ(ReadBytes(set), "[MAIN]\r\nPIT=PIT36\r\n");
    }
}

TEST(DurableFileTest, AFailedWriteTellsWhyAndLeavesNothingBehind) {
    TempFolder folder;
    errno = 0;
    EXPECT_FALSE(ReplaceFileDurably(folder.file("brak/1.ip6"), "x"));
    EXPECT_EQ(errno, ENOENT);
    WriteBytes(folder.file("1.ip6"), "stary");
    ASSERT_EQ(::chmod(folder.file("1.ip6").c_str(), 0444), 0);
    errno = 0;
    EXPECT_FALSE(ReplaceFileDurably(folder.file("1.ip6"), "nowy"));
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(ReadBytes(folder.file("1.ip6")), "stary");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"1.ip6"});
}

TEST(DurableFileTest, TemporaryNamesAreHiddenMarkedAndEndInSixLettersOrDigits) {
    struct Case {
        const char* name;
        const char* target; // nullptr: not a temporary name
    } cases[] = {
        {".velunor-tmp-1.ip6-aZ09xQ", "1.ip6"},
        {".velunor-tmp-data041.dat-000000", "data041.dat"},
        {".velunor-tmp-moje-1.ip6-abcdef", "moje-1.ip6"},
        {".velunor-tmp--abcdef", nullptr},
        {"1.ip6", nullptr},
        {".velunor-tmp-1.ip6-aZ09x", nullptr},
        {".velunor-tmp-1.ip6-aZ09x-", nullptr},
        {".velunor-tmp-1.ip6.aZ09xQ", nullptr},
        {".velunor-lock-1.ip6", nullptr},
        // the earlier naming, which a person's own copies may bear
        {"1.ip6.aZ09xQ", nullptr},
        {"1.ip6.backup", nullptr},
        {"moje.ip6.stare1", nullptr},
    };
    for (const auto& c : cases) {
        std::string_view target;
        ASSERT_EQ(IsDurableTemporaryName(c.name, target), c.target != nullptr) << c.name;
        if (c.target) {
            EXPECT_EQ(target, c.target);
        }
    }
    std::string_view target;
    const std::string made = TemporaryNameOf("7.ip6");
    EXPECT_TRUE(IsDurableTemporaryName(made, target)) << made;
    EXPECT_EQ(target, "7.ip6");
}

// What killed writers left is removed when the sets are listed or the set is next written;
// a temporary file that a living writer holds stays, and nothing else is touched: not the
// lock files, not a person's copies that happen to look like the temporary names of old.
TEST(DurableFileTest, LeftoversOfKilledWritersAreRemovedAndNeverListed) {
    TempFolder save;
    WriteBytes(save.file("1.ip6"), "[MAIN]\r\n");
    WriteBytes(save.file("2.ip6"), "[MAIN]\r\n");
    for (const char* leftover : {".velunor-tmp-1.ip6-Ab3dE9", ".velunor-tmp-1.ip6-zzzzzz",
                                 ".velunor-tmp-2.ip6-000000", ".velunor-tmp-7.ip6-qwerty"})
        WriteBytes(save.file(leftover), "[MAIN]\r\nPIT=PIT");
    const std::vector<std::string> kept = {".velunor-lock-1.ip6", "1.ip6.backup",
                                           "1.ip6.kopia1",        "1.ip6.Ab3dE9",
                                           "moje.ip6.stare1",     "notatki.txt.abcdef"};
    for (const std::string& name : kept)
        WriteBytes(save.file(name), "[MAIN]\r\nPIT=PIT37\r\n");
    fs::create_directory(save.file(".velunor-tmp-3.ip6-folder"));
    const std::string held = save.file(".velunor-tmp-2.ip6-HeLd01");
    const int writer = ::open(held.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    const auto expected = [&kept](std::vector<std::string> names) {
        names.insert(names.end(), kept.begin(), kept.end());
        std::sort(names.begin(), names.end());
        return names;
    };

    ASSERT_TRUE(ReplaceFileDurably(save.file("1.ip6"), "[MAIN]\r\nPIT=PIT37\r\n"));
    EXPECT_EQ(namesIn(save.path()),
              expected({"1.ip6", "2.ip6", ".velunor-tmp-2.ip6-000000", ".velunor-tmp-2.ip6-HeLd01",
                        ".velunor-tmp-3.ip6-folder", ".velunor-tmp-7.ip6-qwerty"}));

    EXPECT_EQ(SavedSetNumbers(save.path()), (std::vector<int>{1, 2}));
    EXPECT_EQ(namesIn(save.path()), expected({"1.ip6", "2.ip6", ".velunor-tmp-2.ip6-HeLd01",
                                              ".velunor-tmp-3.ip6-folder"}));
    ::close(writer);
    EXPECT_EQ(SavedSetNumbers(save.path()), (std::vector<int>{1, 2}));
    EXPECT_EQ(namesIn(save.path()), expected({"1.ip6", "2.ip6", ".velunor-tmp-3.ip6-folder"}));
    for (const std::string& name : kept)
        EXPECT_EQ(ReadBytes(save.file(name)), "[MAIN]\r\nPIT=PIT37\r\n") << name;
}

// A special file or a read-only one is never replaced, also by root.
TEST(DurableFileTest, ASpecialOrReadOnlyFileIsNotReplaced) {
    TempFolder folder;
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        int error;
    } cases[] = {
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); }, EISDIR},
        {"folder", [](const std::string& p) { fs::create_directory(p); }, EISDIR},
        {"read-only",
         [](const std::string& p) {
             WriteBytes(p, "stary");
             ASSERT_EQ(::chmod(p.c_str(), 0444), 0);
         },
         EACCES},
    };
    for (const Case& c : cases) {
        const std::string path = folder.file(c.name);
        c.make(path);
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        errno = 0;
        EXPECT_FALSE(ReplaceFileDurably(path, "nowy")) << c.name;
        EXPECT_EQ(errno, c.error) << c.name;
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
    }
}

} // namespace
