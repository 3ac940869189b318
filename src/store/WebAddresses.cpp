#include "store/WebAddresses.h"

#include "store/IniDocument.h"

#include <fstream>
#include <iterator>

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

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The user's own file, when there is one, wins key by key over the program's.
struct WebSettings {
    IniDocument program;
    IniDocument user;

    std::string value(const char* key, const std::string& fallback) const {
        for (const IniDocument* ini : {&user, &program}) {
            auto value = ini->value(kSection, key);
            if (value && !value->empty())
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
        IniDocument(fileBytes(programFolder + kWebSettingsFile)),
        IniDocument(userFolder.empty() ? std::string() : fileBytes(userFolder + kWebSettingsFile))};
    WebAddresses web;
    web.makerSite = settings.value("MakerSite", kDefaultMakerSite);
    web.newspaperSite = settings.value("NewspaperSite", kDefaultNewspaperSite);
    for (const MakerPage& page : kMakerPages)
        web.*page.address = settings.value(page.key, web.makerSite + page.path);
    return web;
}
