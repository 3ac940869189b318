// What a calculation costs in file work: the shared in-memory copy with one durable commit per
// user operation, against profile-file functions that open and parse the file for every read
// and rewrite and flush it for every write.
#include "TempFolder.h"
#include "store/IniDocument.h"
#include "store/Store.h"
#include "store/StoreBatch.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSections = 12;
constexpr int kKeysPerSection = 50;
constexpr int kWrites = 150; // each after two reads, as the steps of a calculation go

std::string section(int i) {
    return "PIT37a_" + std::to_string(i % kSections);
}

std::string key(int i) {
    return "P" + std::to_string(i % kKeysPerSection + 1);
}

// A set of 600 keys in 12 sections, in a folder of its own.
class SetFile {
public:
    SetFile() {
        std::string bytes;
        for (int s = 0; s < kSections; ++s) {
            bytes += "[" + section(s) + "]\r\n";
            for (int k = 0; k < kKeysPerSection; ++k)
                bytes += key(k) + "=" + std::to_string(s * 1000 + k) + ",00\r\n";
        }
        WriteBytes(path(), bytes);
    }
    std::string path() const { return folder_.file("1.ip6"); }

private:
    TempFolder folder_;
};

template <typename Read, typename Write> void simulatedCalculation(Read read, Write write) {
    for (int i = 0; i < kWrites; ++i) {
        benchmark::DoNotOptimize(read(section(i), key(i)));
        benchmark::DoNotOptimize(read(section(i + 1), key(i + 7)));
        write(section(i), key(i + 3), std::to_string(i) + ",50");
    }
}

void writeFileAndFlush(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    ::fsync(fd);
    ::close(fd);
}

void BM_StoreSimulatedCalc(benchmark::State& state) {
    SetFile set;
    Store& store = Store::instance();
    for (auto _ : state) {
        StoreBatch batch;
        simulatedCalculation(
            [&](const std::string& s, const std::string& k) {
                return store.readKey(set.path(), s, k, "0");
            },
            [&](const std::string& s, const std::string& k, const std::string& v) {
                store.writeKey(set.path(), s, k, v);
            });
        batch.commit();
    }
}
BENCHMARK(BM_StoreSimulatedCalc)->Unit(benchmark::kMillisecond);

void BM_NaiveSimulatedCalc(benchmark::State& state) {
    SetFile set;
    for (auto _ : state) {
        simulatedCalculation(
            [&](const std::string& s, const std::string& k) {
                return IniDocument(ReadBytes(set.path())).value(s, k).value_or("0");
            },
            [&](const std::string& s, const std::string& k, const std::string& v) {
                IniDocument doc(ReadBytes(set.path()));
                doc.setValue(s, k, v);
                writeFileAndFlush(set.path(), doc.bytes());
            });
    }
}
BENCHMARK(BM_NaiveSimulatedCalc)->Unit(benchmark::kMillisecond);

} // namespace
