#include "updater/FileDigest.h"
#include "TempFolder.h"
#include "updater/UpdateSettings.h"

#include <gtest/gtest.h>

namespace {

const std::string kAbc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

TEST(FileDigestTest, Sha256OfAFile) {
    TempFolder folder;
    WriteBytes(folder.file("abc"), "abc");
    WriteBytes(folder.file("empty"), "");
    EXPECT_EQ(Sha256OfFile(folder.file("abc")), kAbc);
    EXPECT_EQ(Sha256OfFile(folder.file("empty")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256OfFile(folder.file("missing")), std::nullopt);
}

TEST(FileDigestTest, MatchesInEitherCaseAndOnlyWholeDigests) {
    TempFolder folder;
    WriteBytes(folder.file("abc"), "abc");
    std::string upper = kAbc;
    for (auto& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(FileMatchesDigest(folder.file("abc"), kAbc));
    EXPECT_TRUE(FileMatchesDigest(folder.file("abc"), upper));
    EXPECT_FALSE(FileMatchesDigest(folder.file("abc"), kAbc.substr(0, 63) + "0"));
    EXPECT_FALSE(FileMatchesDigest(folder.file("abc"), kAbc.substr(0, 62)));
    EXPECT_FALSE(FileMatchesDigest(folder.file("missing"), kAbc));
    EXPECT_TRUE(IsSha256Text(upper));
    EXPECT_FALSE(IsSha256Text(kAbc.substr(0, 63) + "g"));
    EXPECT_FALSE(IsSha256Text(""));
}

TEST(UpdateSettingsTest, DefaultsAndTheValuesOfVelupdIni) {
    TempFolder folder;
    auto settings = LoadUpdateSettings(folder.path());
    EXPECT_EQ(settings.scriptHost, "www.velunor.pl");
    EXPECT_EQ(settings.scriptPath, "/tavira/app_offline/velupd_tavira2006.php");
    EXPECT_EQ(settings.user, "");
    EXPECT_EQ(settings.password, "");
    EXPECT_EQ(settings.webSite, "http://www.velunor.pl");
    EXPECT_EQ(settings.limits.timeOutMs, 5000);
    EXPECT_EQ(settings.limits.speedWindowSeconds, 10);

    WriteBytes(folder.file("velupd.ini"), "; serwer aktualizacji\r\n[VELUPD]\r\n"
                                          "scripthost = 127.0.0.1:8080\r\nUser=velunor\r\n"
                                          "Password=\"tajne\"\r\n");
    settings = LoadUpdateSettings(folder.path());
    EXPECT_EQ(settings.scriptHost, "127.0.0.1:8080");
    EXPECT_EQ(settings.scriptPath, "/tavira/app_offline/velupd_tavira2006.php");
    EXPECT_EQ(settings.user, "velunor");
    EXPECT_EQ(settings.password, "tajne");

    // Time limits: whole numbers above 0, else the defaults.
    struct Case {
        const char* timeOut;
        const char* slowTransfer;
        long timeOutMs;
        long speedWindowSeconds;
    } cases[] = {
        {"800", "2", 800, 2}, {"0", "-1", 5000, 10}, {"5 s", "", 5000, 10}, {"x", "10x", 5000, 10}};
    for (const auto& c : cases) {
        WriteBytes(folder.file("velupd.ini"), std::string("[velupd]\r\nTimeOut=") + c.timeOut +
                                                  "\r\nSlowTransfer=" + c.slowTransfer + "\r\n");
        settings = LoadUpdateSettings(folder.path());
        EXPECT_EQ(settings.limits.timeOutMs, c.timeOutMs) << c.timeOut;
        EXPECT_EQ(settings.limits.speedWindowSeconds, c.speedWindowSeconds) << c.slowTransfer;
    }

    // The web site is the maker's site of the settings both programs share.
    WriteBytes(folder.file("velunor.ini"), "[WWW]\r\nMakerSite=http://127.0.0.1:8080/velunor\r\n");
    EXPECT_EQ(LoadUpdateSettings(folder.path()).webSite, "http://127.0.0.1:8080/velunor");
}

} // namespace
