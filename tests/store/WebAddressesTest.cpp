#include "store/WebAddresses.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(WebAddressesTest, DefaultsWithoutTheSettingsFile) {
    TempFolder folder;
    const WebAddresses web = LoadWebAddresses(folder.path());
    EXPECT_EQ(web.makerSite, "http://www.velunor.pl");
    EXPECT_EQ(web.newspaperSite, "http://www.kwelmar.pl");
    EXPECT_EQ(web.makerPage("/klik/403"), "http://www.velunor.pl/klik/403");
    EXPECT_EQ(web.makerPage("/klik/406"), "http://www.velunor.pl/klik/406");
}

// A page left out follows the maker's site; a page set on its own goes where it says; an empty
// value keeps the default.
TEST(WebAddressesTest, SettingsOfVelunorIni) {
    TempFolder folder;
    WriteBytes(folder.file("velunor.ini"),
               "; adresy\r\n[www]\r\nmakersite = https://example.org\r\n"
               "NewspaperSite=\r\nQuestionsPage=\"https://faq.example.org/"
               "pytania\"\r\n");
    const WebAddresses web = LoadWebAddresses(folder.path());
    EXPECT_EQ(web.makerSite, "https://example.org");
    EXPECT_EQ(web.newspaperSite, "http://www.kwelmar.pl");
    const std::pair<const char*, const char*> pages[] = {
        {"/klik/403", "https://example.org/klik/403"},
        {"/klik/404", "https://example.org/klik/404"},
        {"/klik/405", "https://faq.example.org/pytania"},
        {"/klik/406", "https://example.org/klik/406"},
        {"/inna", "https://example.org/inna"},
    };
    for (const auto& [path, address] : pages)
        EXPECT_EQ(web.makerPage(path), address) << path;
}

// The file comes with updates: only http and https addresses are taken; anything else the
// desktop's opener would run or show (a local file, a script, a share, a program) falls back
// to the default.
TEST(WebAddressesTest, OnlyWebAddressesAreTaken) {
    struct Case {
        const char* value;
        const char* makerSite;
    } cases[] = {
        {"file:///etc/passwd", "http://www.velunor.pl"},
        {"javascript:alert(1)", "http://www.velunor.pl"},
        {"smb://serwer/udzial/program.exe", "http://www.velunor.pl"},
        {"/usr/bin/xterm", "http://www.velunor.pl"},
        {"C:\\Windows\\calc.exe", "http://www.velunor.pl"},
        {"www.velunor.pl", "http://www.velunor.pl"},
        {"http://", "http://www.velunor.pl"},
        {"http://www.velunor.pl/a b", "http://www.velunor.pl"},
        {"https://example.org/strona", "https://example.org/strona"},
        {"HTTP://EXAMPLE.ORG", "HTTP://EXAMPLE.ORG"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        WriteBytes(folder.file("velunor.ini"), std::string("[WWW]\r\nMakerSite=") + c.value +
                                                   "\r\nOfferPage=" + c.value + "\r\n");
        const WebAddresses web = LoadWebAddresses(folder.path());
        EXPECT_EQ(web.makerSite, c.makerSite) << c.value;
        EXPECT_EQ(web.offerPage, std::string(c.makerSite) == c.value
                                     ? c.value
                                     : std::string(c.makerSite) + "/klik/404")
            << c.value;
    }
}

} // namespace
