#include "updater/UpdateSettings.h"

#include "store/IniDocument.h"
#include "store/WebAddresses.h"
#include "updater/FileBytes.h"

namespace {

void readInto(const IniDocument& ini, const char* key, std::string& value) {
    if (auto text = ini.value("velupd", key))
        value = std::move(*text);
}

} // namespace

UpdateSettings LoadUpdateSettings(const std::string& programFolder) {
    const IniDocument ini(ReadFileBytes(programFolder + kSettingsFile));
    UpdateSettings settings;
    readInto(ini, "ScriptHost", settings.scriptHost);
    readInto(ini, "ScriptPath", settings.scriptPath);
    readInto(ini, "User", settings.user);
    readInto(ini, "Password", settings.password);
    settings.webSite = LoadWebAddresses(programFolder).makerSite;
    return settings;
}
