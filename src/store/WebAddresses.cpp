#include "store/WebAddresses.h"

#include "store/IniDocument.h"
#include "store/RegularFile.h"
#include "text/TextForms.h"

#include <algorithm>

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

// The file comes with updates and can be edited by anyone: only a web page leaves the program
// for the desktop's opener, never a local file, a share, a script or a program.
bool isWebAddress(std::string_view address) {
    for (std::string_view scheme : {"http://", "https://"})
        if (StartsWithSameText(address, scheme))
            return address.size() > scheme.size() &&
                   std::none_of(address.begin(), address.end(),
                                [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return false;
}

// The user's own file, when there is one, wins key by key over the program's; only web
// addresses are taken from either.
struct WebSettings {
    IniDocument program;
    IniDocument user;

    std::string value(const char* key, const std::string& fallback) const {
        for (const IniDocument* ini : {&user, &program}) {
            auto value = ini->value(kSection, key);
            if (value && isWebAddress(*value))
                return std::move(*value);
        }
        return fallback;
    }
};

} // namespace

std::string WebAddresses::makerPage(const std::string& path) const {
    for (const MakerPage& page : kMakerPages)
        if (path == page.path)
            return this->*page.address;
    return makerSite + path;
}

WebAddresses LoadWebAddresses(const std::string& programFolder,
                              const std::string& userFolder) {
    const WebSettings settings{
        IniDocument(ReadRegularFile(programFolder + kWebSettingsFile).bytes),
        IniDocument(userFolder.empty() ? std::string()
                                       : ReadRegularFile(userFolder + kWebSettingsFile).bytes)};
    WebAddresses web;
    web.makerSite = settings.value("MakerSite", kDefaultMakerSite);
    web.newspaperSite = settings.value("NewspaperSite", kDefaultNewspaperSite);
    for (const MakerPage& page : kMakerPages)
        web.*page.address = settings.value(page.key, web.makerSite + page.path);
    return web;
}
