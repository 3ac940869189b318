#include "updater/ConsoleUpdate.h"

#include "updater/HttpClient.h"
#include "updater/TNetGet.h"

void ConsoleUpdate::log(const std::string& message) {
    out_ << message << '\n' << std::flush;
}

int RunConsoleUpdate(const std::string& programFolder, const UpdateSettings& settings, bool check,
                     std::ostream& out) {
    HttpClient client;
    ConsoleUpdate console(out);
    TNetGet update(programFolder, settings, client, console);
    update.request(check);
    return update.succeeded() ? 0 : 1;
}
