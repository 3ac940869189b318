#include "CommitBurstState.h"
#include "TempFolder.h"
#include "store/IniDocument.h"
#include "store/SetFiles.h"
#include "store/Windows1250.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace {

std::string expectedSet(int i) {
    IniDocument doc(kCommitBurstSeed);
    if (i == 0)
        return doc.bytes();
    auto bytes = [](const std::string& utf8) { return *Windows1250::fromUtf8(utf8); };
    ApplyCommitBurstState(
        i,
        [&](const std::string& section, const std::string& key, const std::string& value) {
            doc.setValue(bytes(section), bytes(key), bytes(value));
        },
        [&](const std::string& section) { doc.eraseSection(bytes(section)); });
    return doc.bytes();
}

pid_t startBurst(const std::string& set) {
    const std::string program = COMMIT_BURST_PROGRAM;
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(set.c_str()), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(::posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ), 0);
    return pid;
}

// A writer killed at any moment leaves the set as it was before or after the commit it was in.
TEST(DurabilityTest, KilledWriterLeavesACompleteSetBeforeOrAfterItsLastCommit) {
    TempFolder folder;
    const std::string set = folder.file("1.ip6");
    WriteBytes(set, kCommitBurstSeed);
    std::mt19937 random(20061231);
    std::uniform_int_distribution<int> pauseUs(2'000, 40'000);
    int previous = 0;
    for (int kill = 0; kill < 40; ++kill) {
        const pid_t pid = startBurst(set);
        std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own";

        const std::string bytes = ReadBytes(set);
        const auto counter = IniDocument(bytes).value("MAIN", "COUNTER");
        ASSERT_TRUE(counter.has_value()) << bytes;
        const int committed = std::stoi(*counter);
        ASSERT_GE(committed, previous);
        ASSERT_EQ(bytes, expectedSet(committed)) << "after kill " << kill;
        previous = committed;
    }
    EXPECT_GT(previous, 0) << "no commit ever finished";
    // The temporary files of the killed commits are gone once the sets are listed; the writers'
    // lock file stays.
    EXPECT_EQ(SavedSetNumbers(folder.path()), std::vector<int>{1});
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".velunor-lock-1.ip6", "1.ip6"}));
}

} // namespace
