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

std::string setting(const IniDocument& ini, const char* key, std::string fallback) {
    auto value = ini.value(kSection, key);
    return value && !value->empty() ? std::move(*value) : fallback;
}

} // namespace

std::string WebAddresses::makerPage(const std::string& path) const {
    for (const MakerPage& page : kMakerPages)
        if (path == page.path)
            return this->*page.address;
    return makerSite + path;
}

WebAddresses LoadWebAddresses(const std::string& programFolder) {
    const IniDocument ini(fileBytes(programFolder + kWebSettingsFile));
    WebAddresses web;
    web.makerSite = setting(ini, "MakerSite", kDefaultMakerSite);
    web.newspaperSite = setting(ini, "NewspaperSite", kDefaultNewspaperSite);
    for (const MakerPage& page : kMakerPages)
        web.*page.address = setting(ini, page.key, web.makerSite + page.path);
    return web;
}
