#pragma once

#include <string>

// The web addresses both programs open: the maker's and the newspaper's home pages and the
// maker's pages by path. They are settings of "velunor.ini" beside the programs, section [WWW]:
//     MakerSite=http://www.velunor.pl
//     NewspaperSite=http://www.kwelmar.pl
//     ServicePage=http://www.velunor.pl/klik/403
//     OfferPage=http://www.velunor.pl/klik/404
//     QuestionsPage=http://www.velunor.pl/klik/405
//     CommercialPage=http://www.velunor.pl/klik/406
// A missing file or key keeps the default, and so does a value that is not an http or https
// address; a page left out follows MakerSite.
struct WebAddresses {
    std::string makerSite;
    std::string newspaperSite;
    std::string servicePage;    // "/klik/403"
    std::string offerPage;      // "/klik/404"
    std::string questionsPage;  // "/klik/405"
    std::string commercialPage; // "/klik/406"

    // The address of a page of the maker's site by its path; a path without a setting of its
    // own is appended to MakerSite.
    std::string makerPage(const std::string& path) const;
};

inline constexpr const char* kWebSettingsFile = "velunor.ini";
inline constexpr const char* kDefaultMakerSite = "http://www.velunor.pl";
inline constexpr const char* kDefaultNewspaperSite = "http://www.kwelmar.pl";

// An installed copy passes the user's config folder as userFolder: a velunor.ini there overrides
// the program's key by key.
WebAddresses LoadWebAddresses(const std::string& programFolder,
                              const std::string& userFolder = {});
