#include "updater/RarArchive.h"
#include "RarWriter.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kMaxBytes = 1 << 20;

class RarArchiveTest : public ::testing::Test {
protected:
    RarArchiveTest() { fs::create_directory(program); }

    UnpackReport unpack(const std::string& archive, const std::string& expected = "_velmain") {
        WriteBytes(program + "velmain.rar", archive);
        return UnpackArchive(program + "velmain.rar", program, expected, kMaxBytes);
    }

    TempFolder root;
    std::string program = root.file("program/");
};

TEST_F(RarArchiveTest, UnpacksTheExpectedFile) {
    const std::string data = "nowy program\n" + std::string(3000, 'x');
    const auto report = unpack(StoredRar({{"_velmain", data}}));
    EXPECT_TRUE(report.extracted);
    EXPECT_FALSE(report.damaged());
    EXPECT_TRUE(report.refused.empty());
    EXPECT_EQ(ReadBytes(program + "_velmain"), data);
}

TEST_F(RarArchiveTest, RefusesEveryOtherEntry) {
    const auto report = unpack(StoredRar({{"../evil", "x"},
                                          {"wersja.ini", "y"},
                                          {"sub\\_velmain", "z"},
                                          {"/tmp/_velmain", "a"},
                                          {"_velmain", "nowy"},
                                          {"_VELMAIN", "inny"}}));
    EXPECT_FALSE(report.damaged());
    EXPECT_EQ(report.refused, (std::vector<std::string>{"../evil", "wersja.ini", "sub/_velmain",
                                                        "/tmp/_velmain", "_VELMAIN"}));
    EXPECT_EQ(ReadBytes(program + "_velmain"), "nowy");
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(root.path()))
        left.push_back(fs::relative(entry.path(), root.path()).string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<std::string>{"program", "program/_velmain", "program/velmain.rar"}));
}

TEST_F(RarArchiveTest, DamagedArchives) {
    std::string badHeader = StoredRar({{"_velmain", "nowy program"}});
    badHeader[badHeader.find("_velmain")] = 'X';
    const std::string whole = StoredRar({{"_velmain", std::string(2000, 'q')}});
    struct Case {
        const char* name;
        std::string archive;
    } cases[] = {
        {"header CRC", badHeader},
        {"cut short", whole.substr(0, 1000)},
        {"not an archive", "<html>404</html>"},
        {"empty", ""},
        {"without the file", StoredRar({{"velmain", "x"}})},
        {"file too large", StoredRar({{"_velmain", std::string(kMaxBytes + 1, 'x')}})},
    };
    for (const auto& c : cases) {
        fs::remove(program + "_velmain");
        EXPECT_TRUE(unpack(c.archive).damaged()) << c.name;
    }
}

TEST_F(RarArchiveTest, NeverWritesThroughALink) {
    WriteBytes(root.file("outside"), "stare");
    fs::create_symlink(root.file("outside"), program + "_velmain");
    const auto report = unpack(StoredRar({{"_velmain", "nowy"}}));
    EXPECT_FALSE(report.damaged());
    EXPECT_EQ(ReadBytes(root.file("outside")), "stare");
    EXPECT_FALSE(fs::is_symlink(program + "_velmain"));
    EXPECT_EQ(ReadBytes(program + "_velmain"), "nowy");
}

TEST_F(RarArchiveTest, WorksInAFolderReachedThroughALink) {
    fs::create_directory_symlink(program, root.file("link"));
    WriteBytes(program + "velmain.rar", StoredRar({{"_velmain", "nowy"}}));
    const auto report =
        UnpackArchive(root.file("link/velmain.rar"), root.file("link/"), "_velmain", kMaxBytes);
    EXPECT_FALSE(report.damaged()) << report.error;
    EXPECT_EQ(ReadBytes(program + "_velmain"), "nowy");
}

} // namespace
