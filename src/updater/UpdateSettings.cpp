#include "updater/UpdateSettings.h"

#include "store/IniDocument.h"
#include "store/WebAddresses.h"
#include "updater/FileBytes.h"

#include <charconv>

namespace {

void readInto(const IniDocument& ini, const char* key, std::string& value) {
    if (auto text = ini.value("velupd", key))
        value = std::move(*text);
}

void readInto(const IniDocument& ini, const char* key, long& value) {
    const auto text = ini.value("velupd", key);
    long number = 0;
    if (text &&
        std::from_chars(text->data(), text->data() + text->size(), number).ptr ==
            text->data() + text->size() &&
        number > 0)
        value = number;
}

} // namespace

UpdateSettings LoadUpdateSettings(const std::string& programFolder) {
    const IniDocument ini(ReadFileBytes(programFolder + kSettingsFile));
    UpdateSettings settings;
    readInto(ini, "ScriptHost", settings.scriptHost);
    readInto(ini, "ScriptPath", settings.scriptPath);
    readInto(ini, "User", settings.user);
    readInto(ini, "Password", settings.password);
    readInto(ini, "TimeOut", settings.limits.timeOutMs);
    readInto(ini, "SlowTransfer", settings.limits.speedWindowSeconds);
    settings.webSite = LoadWebAddresses(programFolder).makerSite;
    return settings;
}
