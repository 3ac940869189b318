// velcli with files that are not what they seem: sets that cannot be read, outputs that are no
// regular files, and several velcli writing one set at once.
#include "RunProgram.h"
#include "TempFolder.h"
#include "store/IniDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

ProgramResult velcli(const std::vector<std::string>& args) {
    return RunProgram(VELCLI_PROGRAM, args);
}

const std::string kPit37 = "[MAIN]\r\nPIT=PIT37\r\nVER=06\r\n[PIT37a]\r\nP9=KOWALSKA\r\n"
                           "P10=ANNA\r\nP33=30000\r\n";

struct FileState {
    ino_t inode = 0;
    mode_t mode = 0;
    off_t size = 0;
    bool operator==(const FileState&) const = default;
};

FileState stateOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return {st.st_ino, st.st_mode, st.st_size};
}

struct Kind {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* reason;
    bool needsNonRoot; // root reads and writes a file whatever its mode
};

// Set files that exist and cannot be read.
const Kind kUnreadable[] = {
    {"kolejka FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     "to jest kolejka FIFO, nie zwykły plik", false},
    {"folder", [](const std::string& p) { fs::create_directory(p); }, "to jest folder, nie plik",
     false},
    {"tryb 0200",
     [](const std::string& p) {
         WriteBytes(p, kPit37);
         ASSERT_EQ(::chmod(p.c_str(), 0200), 0);
     },
     "brak prawa dostępu do pliku", true},
};

// Every command ends at once with exit 1 and the reason, and the file stays as it was.
TEST(VelcliFilesTest, ASetThatCannotBeReadFailsEveryCommandWithTheReason) {
    for (const Kind& kind : kUnreadable) {
        if (kind.needsNonRoot && ::geteuid() == 0)
            continue;
        TempFolder folder;
        const std::string set = folder.file("2.ip6");
        kind.make(set);
        const FileState before = stateOf(set);
        const std::string reason = "Nie można odczytać pliku " + set + ": " + kind.reason + ".";
        const std::vector<std::vector<std::string>> commands = {
            {"get", set, "MAIN", "PIT"},
            {"get", set, "MAIN", "PIT", "brak"},
            {"set", set, "PIT37a", "P9", "NOWAK"},
            {"check", set},
            {"check", "--plain", set},
            {"recalc", set, "PIT37a"},
            {"render", "PIT37a", folder.file("a.png"), "--set", set},
            {"pdf", set, folder.file("a.pdf")},
        };
        for (const auto& command : commands) {
            const ProgramResult r = velcli(command);
            EXPECT_EQ(r.exitCode, 1) << kind.name << ": " << command[0];
            EXPECT_EQ(r.err, reason + "\n") << kind.name << ": " << command[0];
            EXPECT_EQ(r.out, "") << kind.name << ": " << command[0];
            EXPECT_EQ(stateOf(set), before) << kind.name << ": " << command[0];
        }
        EXPECT_FALSE(fs::exists(folder.file("a.png")));
        EXPECT_FALSE(fs::exists(folder.file("a.pdf")));
    }
}

// check fails on what is no set as pdf does; get of a missing file prints the default.
TEST(VelcliFilesTest, CheckOfAMissingFileOrOfNoSetFailsAsPdfDoes) {
    TempFolder folder;
    const std::string missing = folder.file("brak.ip6");
    const std::string notASet = folder.file("inny.ip6");
    WriteBytes(notASet, "[MAIN]\r\nX=1\r\n");
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {missing, "Nie ma pliku zestawu " + missing + ".\n"},
        {notASet, "Plik " + notASet +
                      " nie jest zestawem danych zeznania (brak rodzaju w "
                      "MAIN/PIT).\n"},
    };
    for (const auto& c : cases) {
        for (const char* command : {"check", "pdf"}) {
            std::vector<std::string> args = {command, c.file};
            if (args[0] == "pdf")
                args.push_back(folder.file("a.pdf"));
            const ProgramResult r = velcli(args);
            EXPECT_EQ(r.exitCode, 1) << command << " " << c.file;
            EXPECT_EQ(r.err, c.message) << command;
            EXPECT_EQ(r.out, "") << command;
        }
    }
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(ReadBytes(notASet), "[MAIN]\r\nX=1\r\n");
    const ProgramResult r = velcli({"get", missing, "MAIN", "PIT", "brak"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "brak\n");
}

// Outputs that are no regular files, or are read-only, are refused by render and pdf, for root
// as for any user, and stay as they were.
TEST(VelcliFilesTest, RenderAndPdfRefuseAnOutputThatIsNoRegularFileOrReadOnly) {
    const Kind outputs[] = {
        {"urządzenie",
         [](const std::string& p) {
             // A copy of /dev/null: should the refusal fail, only the copy is replaced.
             ASSERT_EQ(::mknod(p.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
         },
         "to jest urządzenie, nie zwykły plik", false},
        {"kolejka FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); },
         "to jest kolejka FIFO, nie zwykły plik", false},
        {"tylko do odczytu",
         [](const std::string& p) {
             WriteBytes(p, "poprzedni wydruk");
             ASSERT_EQ(::chmod(p.c_str(), 0444), 0);
         },
         "plik jest tylko do odczytu", false},
    };
    TempFolder folder;
    const std::string set = folder.file("1.ip6");
    WriteBytes(set, kPit37);
    for (const Kind& output : outputs) {
        if (std::string(output.name) == "urządzenie" && ::geteuid() != 0)
            continue; // only root makes device nodes; nobody else can replace one anyway
        for (const char* command : {"render", "pdf"}) {
            const std::string out = folder.file(std::string(command) + "-" + output.name);
            output.make(out);
            const FileState before = stateOf(out);
            const std::vector<std::string> args =
                std::string(command) == "pdf"
                    ? std::vector<std::string>{"pdf", set, out}
                    : std::vector<std::string>{"render", "PIT37a", out, "--set", set};
            const ProgramResult r = velcli(args);
            EXPECT_EQ(r.exitCode, 1) << command << ", " << output.name;
            EXPECT_EQ(r.err, "Nie można zapisać pliku " + out + ": " + output.reason + ".\n")
                << command << ", " << output.name;
            EXPECT_EQ(stateOf(out), before) << command << ", " << output.name;
        }
    }
}

// Loops of velcli set on one set, run at once: every value of every loop is there at the end.
TEST(VelcliFilesTest, TwoLoopsOfSetOnOneSetLoseNoValue) {
    constexpr int kWrites = 60;
    for (int run = 0; run < 2; ++run) {
        TempFolder folder;
        const std::string set = folder.file("1.ip6");
        WriteBytes(set, kPit37);
        std::vector<pid_t> loops;
        for (const char* section : {"A", "B"}) {
            const std::string script = "i=0; while [ $i -lt " + std::to_string(kWrites) +
                                       " ]; do \"$0\" set \"$1\" " + section +
                                       " K$i $i || exit 1; i=$((i+1)); done";
            const std::string program = VELCLI_PROGRAM;
            const char* argv[] = {"/bin/sh",       "-c",        script.c_str(),
                                  program.c_str(), set.c_str(), nullptr};
            pid_t pid = 0;
            ASSERT_EQ(::posix_spawn(&pid, "/bin/sh", nullptr, nullptr,
                                    const_cast<char* const*>(argv), environ),
                      0);
            loops.push_back(pid);
        }
        for (pid_t pid : loops) {
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const IniDocument result(ReadBytes(set));
        int lost = 0;
        for (const char* section : {"A", "B"})
            for (int i = 0; i < kWrites; ++i)
                lost += result.value(section, "K" + std::to_string(i)) != std::to_string(i);
        EXPECT_EQ(lost, 0) << "run " << run;
        EXPECT_EQ(result.value("PIT37a", "P9"), "KOWALSKA");
    }
}

} // namespace
