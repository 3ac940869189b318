#include "TempFolder.h"
#include "store/IniDocument.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

pid_t startWriter(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    return pid;
}

// Writers of one set wait for each other and each commit applies its writes onto the newest
// file: whatever the interleaving, every value of every writer is in the set at the end.
TEST(ConcurrentWritersTest, NoValueOfAnyWriterIsLost) {
    struct Case {
        const char* name;
        int writers;
        int keys;         // per writer
        int perOperation; // keys written by one operation (one commit)
        int runs;
    } cases[] = {
        {"two writers, one key a commit", 2, 100, 1, 2},
        {"three writers, one key a commit", 3, 60, 1, 2},
        {"two writers, operations of five keys", 2, 150, 5, 2},
    };
    for (const Case& c : cases) {
        for (int run = 0; run < c.runs; ++run) {
            TempFolder folder;
            const std::string set = folder.file("1.ip6");
            WriteBytes(set, "[MAIN]\r\nPIT=PIT37\r\n");
            std::vector<pid_t> writers;
            for (int w = 0; w < c.writers; ++w)
                writers.push_back(
                    startWriter({SET_WRITER_PROGRAM, set, "W" + std::to_string(w),
                                 std::to_string(c.keys), std::to_string(c.perOperation)}));
            for (pid_t pid : writers) {
                int status = 0;
                ASSERT_EQ(::waitpid(pid, &status, 0), pid);
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name;
            }
            const IniDocument result(ReadBytes(set));
            int lost = 0;
            for (int w = 0; w < c.writers; ++w)
                for (int k = 0; k < c.keys; ++k)
                    lost += result.value("W" + std::to_string(w), "K" + std::to_string(k)) !=
                            std::to_string(k);
            EXPECT_EQ(lost, 0) << c.name << ", run " << run;
            EXPECT_EQ(result.value("MAIN", "PIT"), "PIT37") << c.name;
        }
    }
}

} // namespace
