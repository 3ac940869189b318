#include "store/WebAddresses.h"

#include "store/IniDocument.h"
#include "store/RegularFile.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* kSection = "WWW";

struct MakerPage {
    const char* key;
    const char* path;
    std::string WebAddresses::*address;
};

const MakerPage kMakerPages[] = {
    {"ServicePage", "/klik/403", &WebAddresses::servicePage},
    {"OfferPage", "/klik/404", &WebAddresses::offerPage},
    {"QuestionsPage", "/klik/405", &WebAddresses::questionsPage},
    {"CommercialPage", "/klik/406", &WebAddresses::commercialPage},
};

bool startsWithFolded(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

// The file comes with updates and can be edited by anyone: only a web page leaves the program
// for the desktop's opener, never a local file, a share, a script or a program.
bool isWebAddress(std::string_view address) {
    for (std::string_view scheme : {"http://", "https://"})
        if (startsWithFolded(address, scheme))
            return address.size() > scheme.size() &&
                   std::none_of(address.begin(), address.end(),
                                [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return false;
}

std::string setting(const IniDocument& ini, const char* key, std::string fallback) {
    auto value = ini.value(kSection, key);
    return value && isWebAddress(*value) ? std::move(*value) : fallback;
}

} // namespace

std::string WebAddresses::makerPage(const std::string& path) const {
    for (const MakerPage& page : kMakerPages)
        if (path == page.path)
            return this->*page.address;
    return makerSite + path;
}

WebAddresses LoadWebAddresses(const std::string& programFolder) {
    const IniDocument ini(ReadRegularFile(programFolder + kWebSettingsFile).bytes);
    WebAddresses web;
    web.makerSite = setting(ini, "MakerSite", kDefaultMakerSite);
    web.newspaperSite = setting(ini, "NewspaperSite", kDefaultNewspaperSite);
    for (const MakerPage& page : kMakerPages)
        web.*page.address = setting(ini, page.key, web.makerSite + page.path);
    return web;
}
