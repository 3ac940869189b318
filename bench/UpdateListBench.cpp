// What velupd costs with a long version list: a check against a server list of 100 000 names,
// each installed in an older version, and the comparison of the two lists alone.
#include "TempFolder.h"
#include "TestHttpServer.h"
#include "updater/HttpClient.h"
#include "updater/TIOFile.h"
#include "updater/TNetGet.h"
#include "updater/UpdateView.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kNames = 100000;

// "f00000;<version>" and so on, CR LF after each: ten bytes a line, the server's list just
// under the 1 MiB it may have.
std::string versionList(char version) {
    std::string text;
    text.reserve(kNames * 10);
    char line[16];
    for (int i = 0; i < kNames; ++i) {
        std::snprintf(line, sizeof line, "f%05d;%c\r\n", i, version);
        text += line;
    }
    return text;
}

class SilentView : public UpdateView {
public:
    void clearLog() override {}
    void log(const std::string&) override {}
    void setHeader(const std::string&) override {}
    void setDescription(const std::string&) override {}
    void showFinished() override {}
};

// The whole check as the wizard runs it: the script request, the list's download on a worker
// thread with its progress events, both lists read and compared.
void BM_UpdateCheck100000Names(benchmark::State& state) {
    TestHttpServer server;
    server.serve("/skrypt.php", {200, "OK|KVB|" + server.address() + "|/pliki/|"});
    server.serve("/pliki/data41.dat", {200, versionList('2')});
    TempFolder folder;
    WriteBytes(folder.file("data041.dat"), versionList('1'));
    UpdateSettings settings;
    settings.scriptHost = server.address();
    settings.scriptPath = "/skrypt.php";
    HttpClient client;
    SilentView view;
    for (auto _ : state) {
        TNetGet update(folder.path(), settings, client, view);
        update.request(true);
        if (update.outcome() != UpdateOutcome::CheckFinished)
            state.SkipWithError("the check did not finish");
    }
}
BENCHMARK(BM_UpdateCheck100000Names)->Unit(benchmark::kMillisecond);

// Reading both lists and finding the names that need a download.
void BM_CompareLists100000Names(benchmark::State& state) {
    const std::string localText = versionList('1');
    const std::string serverText = versionList('2');
    for (auto _ : state) {
        TIOFile local, server;
        local.parse(localText);
        server.parse(serverText);
        int pending = 0;
        for (const auto& entry : server.entries())
            pending += NeedsDownload(local, entry) ? 1 : 0;
        benchmark::DoNotOptimize(pending);
    }
}
BENCHMARK(BM_CompareLists100000Names)->Unit(benchmark::kMillisecond);

} // namespace
