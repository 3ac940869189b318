#include "updater/RarArchive.h"
#include "RarWriter.h"
#include "TempFolder.h"
#include "updater/FileDigest.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kMaxBytes = 1 << 20;

class RarArchiveTest : public ::testing::Test {
protected:
    RarArchiveTest() { fs::create_directory(program); }

    UnpackReport unpack(const std::string& archive) {
        WriteBytes(program + "velmain.rar", archive);
        return UnpackArchive(program + "velmain.rar", program, "_velmain", "velmain.new",
                             kMaxBytes);
    }

    TempFolder root;
    std::string program = root.file("program/");
};

TEST_F(RarArchiveTest, UnpacksTheExpectedFileInEitherFormat) {
    const std::string data = "nowy program\n" + std::string(3000, 'x');
    for (const auto& archive :
         {StoredRar({{"_velmain", data}}), StoredRar5({{"_velmain", data}}),
          StoredRar5({{"inny", "y"}, {"_velmain", data}}),
          StoredRar5({{"_velmain", data, std::nullopt, RarFile::Checksum::Blake2sp}})}) {
        fs::remove(program + "velmain.new");
        const auto report = unpack(archive);
        EXPECT_TRUE(report.extracted) << report.error;
        EXPECT_FALSE(report.damaged());
        EXPECT_EQ(ReadBytes(program + "velmain.new"), data);
    }
}

// Archives made by an archiver: compressed, with a filter, solid (an entry unpacks only after
// those before it), and with a BLAKE2sp hash in place of the CRC-32.
TEST_F(RarArchiveTest, UnpacksRealRar5Archives) {
    struct Case {
        const char* archive;
        const char* entry;
        const char* sha256;
    } cases[] = {
        {"arm", "elf-Linux-ARMv7-ls",
         "e68c62b49184ed764f324fb4722481d60e1bf321b722238d95247f391960605c"},
        {"compressed", "test.bin",
         "588870a2dade35c2650fbb7898c9a9c7f21fce7c281198604e8d0c9737f2c375"},
        {"solid", "test.bin", "588870a2dade35c2650fbb7898c9a9c7f21fce7c281198604e8d0c9737f2c375"},
        {"solid", "test3.bin", "5e621f2b6ce8fed758c3df8221f994eda55d1e432c7cc4349c34a30ec2e1c43d"},
        {"solid", "test6.bin", "0b79ce23670b7c2e5a0d4b62f0de7b0c745522be9ed6a9ec70da6991c2f010f2"},
        {"blake2", "cebula.txt",
         "1e98540238b2b13d1a22f4f4fa8e2eb6c66e24d46115ffdfafd3f3f981b212e7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.archive) + " " + c.entry);
        fs::remove(program + "plik.new");
        const auto report = UnpackArchive(std::string(RAR5_FIXTURES) + "/test_read_format_rar5_" +
                                              c.archive + ".rar",
                                          program, c.entry, "plik.new", kMaxBytes);
        EXPECT_TRUE(report.extracted) << report.error;
        EXPECT_FALSE(report.damaged());
        EXPECT_EQ(Sha256OfFile(program + "plik.new"), c.sha256);
    }
}

TEST_F(RarArchiveTest, RefusesEveryOtherEntry) {
    const auto report = unpack(StoredRar({{"../evil", "x"},
                                          {"wersja.ini", "y"},
                                          {"sub\\_velmain", "z"},
                                          {"/tmp/_velmain", "a"},
                                          {"_velmain", "nowy"},
                                          {"_VELMAIN", "inny"},
                                          {"x\x01y\tz", "b"},
                                          {"za\xBF\xF3\xB3\xE6", "c"}}));
    EXPECT_FALSE(report.damaged());
    // Named as the archive holds them: control characters and bytes that are no UTF-8 escaped.
    EXPECT_EQ(report.refused,
              (std::vector<std::string>{"../evil", "wersja.ini", "sub\\_velmain", "/tmp/_velmain",
                                        "_VELMAIN", "x\\x01y\\x09z", "za\\xBF\\xF3\\xB3\\xE6"}));
    EXPECT_EQ(ReadBytes(program + "velmain.new"), "nowy");
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(root.path()))
        left.push_back(fs::relative(entry.path(), root.path()).string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<std::string>{"program", "program/velmain.new", "program/velmain.rar"}));
}

TEST_F(RarArchiveTest, DamagedArchives) {
    std::string badHeader = StoredRar({{"_velmain", "nowy program"}});
    badHeader[badHeader.find("_velmain")] = 'X';
    const std::string whole = StoredRar({{"_velmain", std::string(2000, 'q')}});
    std::string changedByte = whole;
    changedByte[changedByte.size() - 100] = 'r';
    std::string changedByte5 = StoredRar5({{"_velmain", std::string(2000, 'q')}});
    changedByte5[changedByte5.size() - 100] = 'r';
    std::string changedBlake2 = StoredRar5(
        {{"_velmain", std::string(2000, 'q'), std::nullopt, RarFile::Checksum::Blake2sp}});
    changedBlake2[changedBlake2.size() - 100] = 'r';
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
        {"data byte changed", changedByte},
        {"wrong CRC", StoredRar({{"_velmain", "nowy program", 0x12345678}})},
        {"RAR 5: data byte changed", changedByte5},
        {"RAR 5: wrong CRC", StoredRar5({{"_velmain", "nowy program", 0x12345678}})},
        {"RAR 5 cut short", StoredRar5({{"_velmain", std::string(2000, 'q')}}).substr(0, 1000)},
        {"RAR 5 BLAKE2sp: data byte changed", changedBlake2},
        {"RAR 5 without a checksum",
         StoredRar5({{"_velmain", "nowy program", std::nullopt, RarFile::Checksum::None}})},
    };
    for (const auto& c : cases) {
        const auto report = unpack(c.archive);
        EXPECT_TRUE(report.damaged()) << c.name;
        EXPECT_EQ(report.writeError, 0) << c.name;
        EXPECT_FALSE(fs::exists(program + "velmain.new")) << c.name;
    }
}

TEST_F(RarArchiveTest, NeverWritesThroughALink) {
    WriteBytes(root.file("outside"), "stare");
    fs::create_symlink(root.file("outside"), program + "velmain.new");
    const auto report = unpack(StoredRar({{"_velmain", "nowy"}}));
    EXPECT_FALSE(report.damaged());
    EXPECT_EQ(ReadBytes(root.file("outside")), "stare");
    EXPECT_FALSE(fs::is_symlink(program + "velmain.new"));
    EXPECT_EQ(ReadBytes(program + "velmain.new"), "nowy");
}

TEST_F(RarArchiveTest, WorksInAFolderReachedThroughALink) {
    fs::create_directory_symlink(program, root.file("link"));
    WriteBytes(program + "velmain.rar", StoredRar({{"_velmain", "nowy"}}));
    const auto report = UnpackArchive(root.file("link/velmain.rar"), root.file("link/"), "_velmain",
                                      "velmain.new", kMaxBytes);
    EXPECT_FALSE(report.damaged()) << report.error;
    EXPECT_EQ(ReadBytes(program + "velmain.new"), "nowy");
}

} // namespace
