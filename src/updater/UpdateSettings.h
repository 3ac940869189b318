#pragma once

#include "store/WebAddresses.h"
#include "updater/HttpTransfer.h"

#include <string>

// The settings of velupd, read from "velupd.ini" beside the program, section [velupd]:
//     ScriptHost=www.velunor.pl
//     ScriptPath=/tavira/app_offline/velupd_tavira2006.php
//     User=...
//     Password=...
//     TimeOut=5000        (ms without a connection or a byte from the server)
//     SlowTransfer=10     (s below 512 bytes a second)
// A missing file or key, or a limit that is not a whole number above 0, keeps the default. The
// maker's web site is the one both programs open, a setting of the shared "velunor.ini"
// (store/WebAddresses.h).
struct UpdateSettings {
    std::string scriptHost = "www.velunor.pl";
    std::string scriptPath = "/tavira/app_offline/velupd_tavira2006.php";
    std::string user;     // server authentication
    std::string password; // never logged or shown
    HttpLimits limits;
    std::string webSite = kDefaultMakerSite;
};

inline constexpr const char* kSettingsFile = "velupd.ini";

UpdateSettings LoadUpdateSettings(const std::string& programFolder);
