// velupd --console end to end: the program, copied into a temporary program folder, talks to
// a real HTTP server on 127.0.0.1.

#include "RarWriter.h"
#include "RunProgram.h"
#include "TempFolder.h"
#include "TestHttpServer.h"
#include "TestProgram.h"
#include "updater/FileDigest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Response = TestHttpServer::Response;

const std::string kAuthorization = "Basic dmVsdW5vcjpYcTd6UA=="; // velunor:Xq7zP

std::string lines(std::initializer_list<std::string> texts) {
    std::string joined;
    for (const auto& text : texts)
        joined += text + "\n";
    return joined;
}

// The log of a run that downloads one file, followed by the rest.
std::string oneDownload(std::initializer_list<std::string> rest) {
    return lines({"Autoryzacja...", "Pobieranie danych ...", "Liczba plików do pobrania: 1",
                  "Pobieram : 1/1 ..."}) +
           lines(rest);
}

class VelupdConsoleTest : public ::testing::Test {
protected:
    VelupdConsoleTest() {
        fs::copy_file(VELUPD_PROGRAM, folder.file("velupd"));
        useScriptHost(server.address());
        server.serve("/skrypt.php", Response{200, "OK|KVB|" + server.address() + "|/pliki/|"});
    }

    void useScriptHost(const std::string& host) {
        WriteBytes(folder.file("velupd.ini"), "[velupd]\r\nScriptHost=" + host +
                                                  "\r\nScriptPath=/skrypt.php\r\n"
                                                  "User=velunor\r\nPassword=Xq7zP\r\n");
    }

    void serve(const std::string& name, const std::string& body) {
        server.serve("/pliki/" + name, Response{200, body});
    }

    ProgramResult velupd(std::vector<std::string> args = {"--console"}) {
        auto result = RunProgram(folder.file("velupd"), args);
        EXPECT_EQ(result.out.find("Xq7zP"), std::string::npos);
        EXPECT_EQ(result.err.find("Xq7zP"), std::string::npos);
        return result;
    }

    int requestsFor(const std::string& target) const {
        const auto targets = server.targets();
        return static_cast<int>(std::count(targets.begin(), targets.end(), target));
    }

    // Everything in the program folder but velupd and its settings.
    std::vector<std::string> filesLeft() const { return filesLeft(folder.path()); }
    static std::vector<std::string> filesLeft(const std::string& program) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(program))
            names.push_back(entry.path().filename().string());
        std::erase_if(names, [](const auto& n) { return n == "velupd" || n == "velupd.ini"; });
        std::sort(names.begin(), names.end());
        return names;
    }

    TestHttpServer server;
    TempFolder folder;
};

TEST_F(VelupdConsoleTest, CheckFindsOneNewerFile) {
    WriteBytes(folder.file("data041.dat"), "velmain;11\r\nwersja.ini;3\r\n");
    serve("data41.dat", "velmain;12;;velmain.rar\r\nwersja.ini;3;;\r\n");

    const auto r = velupd({"--console", "--check"});

    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out,
              lines({"Autoryzacja...", "Pobieranie danych ...", "Liczba plików do pobrania: 1",
                     "Twój program wymaga aktualizacji...", "Koniec"}));
    EXPECT_EQ(server.targets(), (std::vector<std::string>{"/skrypt.php", "/pliki/data41.dat"}));
    const auto requests = server.requests();
    EXPECT_EQ(requests[0].body, "mail=&haslo=&test=1");
    EXPECT_EQ(requests[0].header("User-Agent"), "KVB");
    EXPECT_EQ(requests[1].header("User-Agent"), "KVB2");
    EXPECT_EQ(ReadBytes(folder.file("data041.dat")), "velmain;11\r\nwersja.ini;3\r\n");
    EXPECT_EQ(filesLeft(), std::vector<std::string>{"data041.dat"});
}

TEST_F(VelupdConsoleTest, EqualVersionsNeedNoUpdate) {
    WriteBytes(folder.file("data041.dat"), "velmain;5\r\n");
    serve("data41.dat", "velmain;5;;velmain.rar\r\n");
    for (const auto& args : {std::vector<std::string>{"--console"}, {"--console", "--check"}}) {
        const auto r = velupd(args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, lines({"Autoryzacja...", "Pobieranie danych ...",
                                "Program nie wymaga aktualizacji", "Koniec"}));
        EXPECT_EQ(filesLeft(), std::vector<std::string>{"data041.dat"});
    }
    EXPECT_EQ(server.requests()[0].body, "mail=&haslo=");
    EXPECT_EQ(requestsFor("/pliki/velmain.rar"), 0);
}

TEST_F(VelupdConsoleTest, DownloadsTheNewerAndTheMissingFiles) {
    WriteBytes(folder.file("data041.dat"), "wersja.ini;5\r\nin.r76;abc\r\npomoc.hlp;2\r\n");
    WriteBytes(folder.file("wersja.ini"), "stara");
    serve("data41.dat", "wersja.ini;6\r\nnowy.dat;1;;\r\nin.r76;0\r\npomoc.hlp;2\r\n");
    serve("wersja.ini", "[WERSJA]\r\nData=2007-02-01\r\n");
    serve("nowy.dat", std::string(5000, 'n'));
    serve("in.r76", "pomoc");

    const auto r = velupd();

    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, lines({"Autoryzacja...", "Pobieranie danych ...",
                            "Liczba plików do pobrania: 3", "Pobieram : 1/3 ...",
                            "Pobieram : 2/3 ...", "Pobieram : 3/3 ...", "Sprawdzanie plików ...",
                            "Aktualizacja ...", "Aktualizacja przebiegła prawidłowo", "Koniec"}));
    EXPECT_EQ(ReadBytes(folder.file("wersja.ini")), "[WERSJA]\r\nData=2007-02-01\r\n");
    EXPECT_EQ(ReadBytes(folder.file("nowy.dat")), std::string(5000, 'n'));
    EXPECT_EQ(ReadBytes(folder.file("in.r76")), "pomoc");
    EXPECT_EQ(ReadBytes(folder.file("data041.dat")),
              "wersja.ini;6\r\nin.r76;0\r\npomoc.hlp;2\r\nnowy.dat;1\r\n");
    EXPECT_EQ(filesLeft(),
              (std::vector<std::string>{"data041.dat", "in.r76", "nowy.dat", "wersja.ini"}));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 5u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.header("Authorization"), kAuthorization) << request.target;
        EXPECT_EQ(request.version, "HTTP/1.0");
    }
    for (std::size_t i = 2; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].method, "GET");
        EXPECT_EQ(requests[i].header("User-Agent"), "KVB1");
    }
}

TEST_F(VelupdConsoleTest, ARefusingScriptGetsNoListAsked) {
    for (const std::string answer : {"BLOK", "ERROR", "<html><body>Błąd</body></html>"}) {
        server.serve("/skrypt.php", Response{200, answer});
        const auto before = server.requests().size();
        const auto r = velupd();
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, lines({"Autoryzacja...", "Brak autoryzacji", "Wprowadź poprawne dane"}));
        EXPECT_EQ(server.requests().size(), before + 1) << answer;
    }
    EXPECT_EQ(requestsFor("/pliki/data41.dat"), 0);
}

TEST_F(VelupdConsoleTest, InstallsVelmainFromItsArchive) {
    WriteBytes(folder.file("data041.dat"), "velmain;11\r\nwersja.ini;3\r\n");
    WriteBytes(folder.file("velmain"), RunnableProgram("stary"));
    fs::permissions(folder.file("velmain"), fs::perms(0755));
    serve("data41.dat", "velmain;12;;velmain.rar\r\n");
    serve("velmain.rar", StoredRar({{"_velmain", RunnableProgram("nowy")}}));

    const auto r = velupd();

    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, oneDownload({"Sprawdzanie plików ...", "Aktualizacja ...",
                                  "Aktualizacja przebiegła prawidłowo", "Koniec"}));
    EXPECT_EQ(ReadBytes(folder.file("velmain")), RunnableProgram("nowy"));
    EXPECT_EQ(fs::status(folder.file("velmain")).permissions(), fs::perms(0755));
    EXPECT_EQ(ReadBytes(folder.file("data041.dat")), "velmain;12\r\nwersja.ini;3\r\n");
    EXPECT_EQ(filesLeft(), (std::vector<std::string>{"data041.dat", "velmain"}));
}

TEST_F(VelupdConsoleTest, ADamagedArchiveIsDownloadedAgain) {
    const std::string whole = StoredRar({{"_velmain", RunnableProgram("nowy")}});
    serve("data41.dat", "velmain;12;;velmain.rar\r\n");
    server.serve("/pliki/velmain.rar",
                 std::vector<Response>{{200, whole.substr(0, 40)}, {200, "<html>"}, {200, whole}});

    const auto r = velupd();

    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, oneDownload({"Sprawdzanie plików ...", "Uszkodzony plik - pobieram ponownie",
                                  "Uszkodzony plik - pobieram ponownie", "Aktualizacja ...",
                                  "Aktualizacja przebiegła prawidłowo", "Koniec"}));
    EXPECT_EQ(requestsFor("/pliki/velmain.rar"), 3);
    EXPECT_EQ(ReadBytes(folder.file("velmain")), RunnableProgram("nowy"));
    EXPECT_EQ(ReadBytes(folder.file("data041.dat")), "velmain;12\r\n");
}

// A damaged archive never replaces anything: not the file it delivers, not a file whose name it
// bears (it is downloaded under a name of its own), and its data must match the CRC-32 of its
// header, which libarchive does not check for stored entries.
TEST_F(VelupdConsoleTest, AnArchiveThatNeverUnpacksEndsTheRun) {
    std::string changedByte = StoredRar({{"_velmain", std::string(3000, 'n')}});
    changedByte[changedByte.size() - 100] = 'm';
    std::string changedBlake2 = StoredRar5(
        {{"_velmain", RunnableProgram("nowy"), std::nullopt, RarFile::Checksum::Blake2sp}});
    changedBlake2[changedBlake2.size() - 100] ^= 1;
    const std::string broken = "Rar!\x1a\x07 zepsuty";
    struct Case {
        const char* name;
        std::string line;
        std::string archive;
        std::string body;
    } cases[] = {
        {"not an archive", "velmain;12;;velmain.rar", "velmain.rar", broken},
        {"a data byte changed", "velmain;12;;velmain.rar", "velmain.rar", changedByte},
        {"a wrong CRC", "velmain;12;;velmain.rar", "velmain.rar",
         StoredRar({{"_velmain", "nowy", 0x0BADC0DE}})},
        {"RAR 5 with BLAKE2sp, a data byte changed", "velmain;12;;velmain.rar", "velmain.rar",
         changedBlake2},
        {"RAR 5 entry without a checksum", "velmain;12;;velmain.rar", "velmain.rar",
         StoredRar5(
             {{"_velmain", RunnableProgram("nowy"), std::nullopt, RarFile::Checksum::None}})},
        {"named like velmain", "x;2;;velmain", "velmain", broken},
        {"named like the local list", "y;1;;data041.dat", "data041.dat", broken},
    };
    for (const auto& c : cases) {
        WriteBytes(folder.file("data041.dat"), "velmain;11\r\n");
        WriteBytes(folder.file("velmain"), "stary");
        serve("data41.dat", c.line + "\r\n");
        serve(c.archive, c.body);
        const auto before = requestsFor("/pliki/" + c.archive);

        const auto r = velupd();

        EXPECT_EQ(r.exitCode, 1) << c.name;
        EXPECT_EQ(r.out,
                  oneDownload({"Sprawdzanie plików ...", "Uszkodzony plik - pobieram ponownie",
                               "Uszkodzony plik - pobieram ponownie",
                               "Uszkodzony plik - pobieram ponownie",
                               "Nie udało się rozpakować pliku " + c.archive, "Operacja przerwana",
                               "Aktualizacja przebiegła nieprawidłowo", "Koniec"}))
            << c.name;
        EXPECT_EQ(requestsFor("/pliki/" + c.archive) - before, 4) << c.name;
        EXPECT_EQ(ReadBytes(folder.file("velmain")), "stary") << c.name;
        EXPECT_EQ(ReadBytes(folder.file("data041.dat")), "velmain;11\r\n") << c.name;
        EXPECT_EQ(filesLeft(), (std::vector<std::string>{"data041.dat", "velmain"})) << c.name;
    }
}

// Archives made by an archiver, their entry renamed to "_" + the installed name: compressed, with
// the ARM filter, solid, checked by BLAKE2sp only; each downloaded once and installed.
TEST_F(VelupdConsoleTest, RealRar5ArchivesAreInstalled) {
    const auto fixture = [](const std::string& name) {
        return ReadBytes(std::string(RAR5_FIXTURES) + "/test_read_format_rar5_" + name + ".rar");
    };
    const std::vector<std::string> refusedSolid = {"Odrzucono plik z archiwum test.rar: test.bin",
                                                   "Odrzucono plik z archiwum test.rar: test1.bin",
                                                   "Odrzucono plik z archiwum test.rar: test2.bin",
                                                   "Odrzucono plik z archiwum test.rar: test4.bin",
                                                   "Odrzucono plik z archiwum test.rar: test5.bin",
                                                   "Odrzucono plik z archiwum test.rar: test6.bin"};
    struct Case {
        const char* name;
        std::string archive;
        std::string sha256;
        std::vector<std::string> refused = {};
    } cases[] = {
        {"compressed with the ARM filter",
         RenamedRar5Entry(fixture("arm"), "elf-Linux-ARMv7-ls", "_test.bin"),
         "e68c62b49184ed764f324fb4722481d60e1bf321b722238d95247f391960605c"},
        {"compressed", RenamedRar5Entry(fixture("compressed"), "test.bin", "_test.bin"),
         "588870a2dade35c2650fbb7898c9a9c7f21fce7c281198604e8d0c9737f2c375"},
        {"solid, the fourth entry", RenamedRar5Entry(fixture("solid"), "test3.bin", "_test.bin"),
         "5e621f2b6ce8fed758c3df8221f994eda55d1e432c7cc4349c34a30ec2e1c43d", refusedSolid},
        {"BLAKE2sp in place of the CRC-32",
         RenamedRar5Entry(fixture("blake2"), "cebula.txt", "_test.bin"),
         "1e98540238b2b13d1a22f4f4fa8e2eb6c66e24d46115ffdfafd3f3f981b212e7"},
        {"stored, BLAKE2sp in place of the CRC-32",
         StoredRar5({{"_test.bin", "nowe dane", std::nullopt, RarFile::Checksum::Blake2sp}}),
         "b897c6c6f3fe9323f4707dc241b157248c4421578e8c9b039ab39823b0483035"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(folder.file("data041.dat"));
        serve("data41.dat", "test.bin;2;;test.rar\r\n");
        serve("test.rar", c.archive);
        const auto before = requestsFor("/pliki/test.rar");

        const auto r = velupd();

        EXPECT_EQ(r.exitCode, 0);
        std::vector<std::string> log = {"Sprawdzanie plików ..."};
        log.insert(log.end(), c.refused.begin(), c.refused.end());
        log.insert(log.end(), {"Aktualizacja ...", "Aktualizacja przebiegła prawidłowo", "Koniec"});
        std::string expected = oneDownload({});
        for (const auto& line : log)
            expected += line + "\n";
        EXPECT_EQ(r.out, expected);
        EXPECT_EQ(requestsFor("/pliki/test.rar") - before, 1);
        EXPECT_EQ(Sha256OfFile(folder.file("test.bin")), c.sha256);
        EXPECT_EQ(filesLeft(), (std::vector<std::string>{"data041.dat", "test.bin"}));
    }
}

// A program of the installation must be a program of this machine; anything else leaves the old
// one in place and fails the run.
TEST_F(VelupdConsoleTest, ProgramsMustRunOnThisMachine) {
    Response packed{200, RunnableProgram("nowy")};
    packed.headers = "Content-Encoding: gzip\r\n";
    const std::string refused = "Plik velmain nie jest programem dla tego komputera - odrzucony";
    const std::vector<std::string> plainRefused = {refused, "Operacja przerwana"};
    const std::vector<std::string> unpackedRefused = {"Sprawdzanie plików ...", refused,
                                                      "Operacja przerwana"};
    struct Case {
        const char* name;
        std::string line;
        Response body;
        std::vector<std::string> log;
    } cases[] = {
        {"a gzip-encoded body",
         "velmain;12",
         packed,
         {"Nieprawidłowa odpowiedź serwera", "Proces aktualizacji przerwany",
          "Operacja przerwana"}},
        {"an HTML error page",
         "velmain;12",
         {200, "<html><body><h1>Błąd 500</h1></body></html>"},
         plainRefused},
        {"an empty body", "velmain;12", {200, ""}, plainRefused},
        {"a script", "velmain;12", {200, "#!/bin/sh\necho nowy\n"}, plainRefused},
        {"a program of another machine",
         "velmain;12;;velmain.rar",
         {200,
          RenamedRar5Entry(ReadBytes(std::string(RAR5_FIXTURES) + "/test_read_format_rar5_arm.rar"),
                           "elf-Linux-ARMv7-ls", "_velmain")},
         unpackedRefused},
        {"garbage from an archive",
         "velmain;12;;velmain.rar",
         {200, StoredRar({{"_velmain", std::string(5000, '\x7f')}})},
         unpackedRefused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(folder.file("data041.dat"), "velmain;11\r\n");
        WriteBytes(folder.file("velmain"), RunnableProgram("stary"));
        fs::permissions(folder.file("velmain"), fs::perms(0755));
        serve("data41.dat", c.line + "\r\n");
        server.serve("/pliki/velmain", c.body);
        server.serve("/pliki/velmain.rar", c.body);

        const auto r = velupd();

        EXPECT_EQ(r.exitCode, 1);
        std::string expected = oneDownload({});
        for (const auto& line : c.log)
            expected += line + "\n";
        EXPECT_EQ(r.out, expected + lines({"Aktualizacja przebiegła nieprawidłowo", "Koniec"}));
        EXPECT_EQ(ReadBytes(folder.file("velmain")), RunnableProgram("stary"));
        EXPECT_EQ(ReadBytes(folder.file("data041.dat")), "velmain;11\r\n");
        EXPECT_EQ(filesLeft(), (std::vector<std::string>{"data041.dat", "velmain"}));
    }
}

// A second update of the same folder says so and ends at once; the first installs a whole
// program and records it.
TEST_F(VelupdConsoleTest, OneRunAtATimeInAFolder) {
    const std::string program = RunnableProgram(std::string(20000, 'n'));
    serve("data41.dat", "velmain;12;;velmain.rar\r\n");
    server.serve("/pliki/velmain.rar",
                 Response{200, StoredRar({{"_velmain", program}}), true, std::string::npos, true,
                          4096, std::chrono::milliseconds(100)});
    ProgramResult first;
    std::thread running([&] { first = velupd(); });
    while (requestsFor("/pliki/velmain.rar") == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    const auto second = velupd();
    running.join();

    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.out, "Aktualizacja programu jest już uruchomiona - poczekaj na jej "
                          "zakończenie\n");
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, oneDownload({"Sprawdzanie plików ...", "Aktualizacja ...",
                                      "Aktualizacja przebiegła prawidłowo", "Koniec"}));
    EXPECT_EQ(ReadBytes(folder.file("velmain")), program);
    EXPECT_EQ(ReadBytes(folder.file("data041.dat")), "velmain;12\r\n");
    EXPECT_EQ(requestsFor("/skrypt.php"), 1);
    EXPECT_EQ(velupd().out, lines({"Autoryzacja...", "Pobieranie danych ...",
                                   "Program nie wymaga aktualizacji", "Koniec"}));
}

// The user name and password of velupd.ini go to the script's server, and to the files' server
// only when it is the same one: a host, or a port, of its own gets none.
TEST_F(VelupdConsoleTest, CredentialsGoOnlyToTheScriptsServer) {
    TestHttpServer files;
    const auto filesPort = files.address().substr(files.address().find(':'));
    for (const auto& host : {files.address(), "localhost" + filesPort}) {
        SCOPED_TRACE(host);
        server.serve("/skrypt.php", Response{200, "OK|KVB|" + host + "|/pliki/|"});
        files.serve("/pliki/data41.dat", Response{200, "wersja.ini;2\r\n"});
        files.serve("/pliki/wersja.ini", Response{200, "nowa"});
        fs::remove(folder.file("data041.dat"));

        EXPECT_EQ(velupd().exitCode, 0);
        EXPECT_EQ(ReadBytes(folder.file("wersja.ini")), "nowa");
    }
    EXPECT_EQ(server.requests().size(), 2u);
    for (const auto& request : server.requests())
        EXPECT_EQ(request.header("Authorization"), kAuthorization);
    EXPECT_EQ(files.requests().size(), 4u);
    for (const auto& request : files.requests())
        EXPECT_EQ(request.header("Authorization"), "") << request.target;
}

// A run that was killed leaves its temporary files; the next run removes them, whatever it
// fetches, and nothing of a name that is not certainly one of them.
TEST_F(VelupdConsoleTest, LeftoversOfAKilledRunAreRemoved) {
    struct Case {
        const char* name;
        bool removed;
    } cases[] = {
        {".velupd.part.velmain", true},
        {".velupd.rar.velmain.rar", true},
        {".velupd.new.velmain", true},
        {".velupd.0f3a9c2e.part.wersja.ini", true},
        {".velupd.0f3a9c2e.rar.velmain.rar", true},
        {".velupd.0f3a9c2e.new.velmain", true},
        {".velupd.part.", false},
        {".velupd.partx", false},
        {".velupd.0F3A9C2E.part.velmain", false},
        {".velupd.0f3a9c2.part.velmain", false},
        {".velupd.0f3a9c2e.old.velmain", false},
        {"velupd.part.velmain", false},
        {"moje.velupd.part.velmain", false},
    };
    for (const auto& c : cases)
        WriteBytes(folder.file(c.name), "x");
    fs::create_directory(folder.file(".velupd.part.folder"));
    fs::create_symlink(folder.file("velupd.ini"), folder.file(".velupd.part.link"));
    WriteBytes(folder.file("data041.dat"), "velmain;5\r\n");
    serve("data41.dat", "velmain;5\r\n");

    EXPECT_EQ(velupd().exitCode, 0);

    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(folder.file(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(folder.file(".velupd.part.folder")));
    EXPECT_TRUE(fs::is_symlink(folder.file(".velupd.part.link")));
    EXPECT_TRUE(fs::exists(folder.file("velupd.ini")));
}

TEST_F(VelupdConsoleTest, ARefusedConnectionEndsTheRequest) {
    WriteBytes(folder.file("data041.dat"), "velmain;11\r\n");
    useScriptHost("127.0.0.1:" + std::to_string(UnusedLocalPort()));

    const auto r = velupd();

    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, lines({"Autoryzacja...", "Brak połączenia z serwerem",
                            "Proces aktualizacji przerwany"}));
    EXPECT_EQ(ReadBytes(folder.file("data041.dat")), "velmain;11\r\n");
}

TEST_F(VelupdConsoleTest, ABrokenTransferLeavesFilesAndListAsTheyWere) {
    // A trickle is given up after a window of 2 s (10 s unless set).
    WriteBytes(folder.file("velupd.ini"),
               ReadBytes(folder.file("velupd.ini")) + "SlowTransfer=2\r\n");
    const std::string list = "wersja.ini;6\r\nvelmain;12;;velmain.rar\r\n";
    const std::string archive = StoredRar({{"_velmain", std::string(3000, 'v')}});
    const std::vector<std::string> listLost = {"Autoryzacja...", "Pobieranie danych ...",
                                               "Brak połączenia z serwerem",
                                               "Proces aktualizacji przerwany"};
    const std::vector<std::string> fileLost = {"Autoryzacja...",
                                               "Pobieranie danych ...",
                                               "Liczba plików do pobrania: 2",
                                               "Pobieram : 1/2 ...",
                                               "Brak połączenia z serwerem",
                                               "Proces aktualizacji przerwany",
                                               "Operacja przerwana",
                                               "Aktualizacja przebiegła nieprawidłowo",
                                               "Koniec"};
    const std::vector<std::string> archiveLost = {"Autoryzacja...",
                                                  "Pobieranie danych ...",
                                                  "Liczba plików do pobrania: 2",
                                                  "Pobieram : 1/2 ...",
                                                  "Pobieram : 2/2 ...",
                                                  "Brak połączenia z serwerem",
                                                  "Proces aktualizacji przerwany",
                                                  "Operacja przerwana",
                                                  "Aktualizacja przebiegła nieprawidłowo",
                                                  "Koniec"};
    struct Case {
        const char* name;
        Response list, file, archive;
        std::vector<std::string> log;
    } cases[] = {
        {"list cut short", {200, list, true, 10}, {200, "nowa"}, {200, archive}, listLost},
        {"list without length", {200, list, false}, {200, "nowa"}, {200, archive}, listLost},
        {"file cut short", {200, list}, {200, "nowa wersja", true, 4}, {200, archive}, fileLost},
        {"file not found", {200, list}, {404, "<html>"}, {200, archive}, fileLost},
        {"archive cut short", {200, list}, {200, "nowa"}, {200, archive, true, 2000}, archiveLost},
        {"file trickling",
         {200, list},
         {200, std::string(100, 't'), true, std::string::npos, true, 3, std::chrono::seconds(1)},
         {200, archive},
         fileLost},
    };
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        WriteBytes(folder.file("data041.dat"), "wersja.ini;5\r\nvelmain;11\r\n");
        WriteBytes(folder.file("wersja.ini"), "stara");
        WriteBytes(folder.file("velmain"), "stary");
        server.serve("/pliki/data41.dat", c.list);
        server.serve("/pliki/wersja.ini", c.file);
        server.serve("/pliki/velmain.rar", c.archive);

        const auto r = velupd();

        EXPECT_EQ(r.exitCode, 1) << c.name;
        std::string expected;
        for (const auto& line : c.log)
            expected += line + "\n";
        EXPECT_EQ(r.out, expected) << c.name;
        EXPECT_EQ(ReadBytes(folder.file("data041.dat")), "wersja.ini;5\r\nvelmain;11\r\n");
        EXPECT_EQ(ReadBytes(folder.file("velmain")), "stary") << c.name;
        EXPECT_EQ(filesLeft(), (std::vector<std::string>{"data041.dat", "velmain", "wersja.ini"}))
            << c.name;
        // Silence and a lowest speed bound every transfer; a trickle is given up after a window.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << c.name;
    }
}

// What the server got wrong is named, not taken for a lost connection; nothing more is asked.
TEST_F(VelupdConsoleTest, ServerProblemsAreNamed) {
    const std::string kScript = "/skrypt.php", kList = "/pliki/data41.dat";
    const std::string base = "OK|KVB|{server}|/pliki/|";
    std::string overLong;
    while (overLong.size() <= 1024 * 1024)
        overLong += "plik" + std::to_string(overLong.size()) + ".dat;1\r\n";
    Response packedAnswer{200, "\x1f\x8b\x08\x00"};
    packedAnswer.headers = "Content-Encoding: gzip\r\n";
    Response packedList{200, "\x1f\x8b\x08\x00"};
    packedList.headers = "Content-Encoding: x-gzip\r\n";
    const std::string bad = "Nieprawidłowa odpowiedź serwera";
    const std::string tooLong = "Lista plików na serwerze jest za duża";
    struct Case {
        const char* name;
        Response answer;
        Response list;
        std::string problem;
        std::vector<std::string> targets;
    } cases[] = {
        {"an answer without a base", {200, "OK"}, {200, "velmain;12"}, bad, {kScript}},
        {"BLOK with a line end", {200, "BLOK\r\n"}, {200, "velmain;12"}, bad, {kScript}},
        {"a packed answer", packedAnswer, {200, "velmain;12"}, bad, {kScript}},
        {"a list over 1 MiB", {200, base}, {200, overLong}, tooLong, {kScript, kList}},
        {"a list over 1 MiB without its length",
         {200, base},
         {200, overLong, false},
         tooLong,
         {kScript, kList}},
        {"a packed list", {200, base}, packedList, bad, {kScript, kList}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestHttpServer own;
        useScriptHost(own.address());
        Response answer = c.answer;
        if (const auto at = answer.body.find("{server}"); at != std::string::npos)
            answer.body.replace(at, 8, own.address());
        own.serve("/skrypt.php", answer);
        own.serve("/pliki/data41.dat", c.list);
        const bool listAsked = c.targets.size() > 1;
        const auto r = velupd();
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out,
                  listAsked || c.answer.headers.empty()
                      ? lines({"Autoryzacja...", "Pobieranie danych ...", c.problem,
                               "Proces aktualizacji przerwany"})
                      : lines({"Autoryzacja...", c.problem, "Proces aktualizacji przerwany"}));
        EXPECT_EQ(own.targets(), c.targets);
        EXPECT_EQ(filesLeft(), std::vector<std::string>{});
    }
}

// Names from either list that lead out of the folder or name the updater's own files are
// refused: the server cannot deliver the local list, the settings or a temporary file, and lines
// planted in the local list (marks, archives, names outside) delete nothing.
TEST_F(VelupdConsoleTest, NamesThatLeadOutOfTheFolderOrToTheUpdatersFilesAreRefused) {
    fs::create_directory(folder.file("program"));
    fs::copy_file(folder.file("velupd"), folder.file("program/velupd"));
    fs::copy_file(folder.file("velupd.ini"), folder.file("program/velupd.ini"));
    const std::string program = folder.file("program/");
    WriteBytes(folder.file("victim.txt"), "ofiara");
    WriteBytes(program + "data041.dat",
               "q;1;P;../victim.txt\r\n../victim.txt;1;P;x.rar\r\nwersja.ini;5\r\n");
    serve("data41.dat", "../evil;3;;\r\nwersja.ini;6;;\r\nvelmain;2;;..\\velmain.rar\r\n"
                        "x\x01y;1\r\nvelmain;1;;velmain.rar;123\r\ndata041.dat;9\r\n"
                        "data41.dat;9\r\nVelupd.ini;9\r\ndata041.dat.Ab12Cd;9\r\n"
                        ".velupd.new.velmain;9\r\n");
    serve("wersja.ini", "nowa");
    serve("../evil", "zło");
    serve("data041.dat", "q;1;P;../victim.txt\r\n");
    serve("Velupd.ini", "[velupd]\r\nScriptHost=zly.example\r\n");

    const auto r = RunProgram(program + "velupd", {"--console"});

    const std::string refused = "Pominięto pozycję listy z niedozwoloną nazwą pliku: ";
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out,
              lines({"Autoryzacja...", "Pobieranie danych ...", refused + "../victim.txt",
                     refused + "../evil", refused + "..\\velmain.rar", refused + "x\\x01y",
                     "Pominięto pozycję listy z błędną sumą SHA-256: velmain",
                     refused + "data041.dat", refused + "data41.dat", refused + "Velupd.ini",
                     refused + "data041.dat.Ab12Cd", refused + ".velupd.new.velmain",
                     "Liczba plików do pobrania: 1", "Pobieram : 1/1 ...", "Sprawdzanie plików ...",
                     "Aktualizacja ...", "Aktualizacja przebiegła prawidłowo", "Koniec"}));
    EXPECT_EQ(server.targets(),
              (std::vector<std::string>{"/skrypt.php", "/pliki/data41.dat", "/pliki/wersja.ini"}));
    EXPECT_EQ(ReadBytes(program + "data041.dat"), "q;1\r\nwersja.ini;6\r\n");
    EXPECT_EQ(ReadBytes(folder.file("victim.txt")), "ofiara");
    EXPECT_FALSE(fs::exists(folder.file("evil")));
    EXPECT_EQ(filesLeft(program), (std::vector<std::string>{"data041.dat", "wersja.ini"}));
}

TEST_F(VelupdConsoleTest, AnArchiveYieldsOnlyItsExpectedFile) {
    serve("data41.dat", "velmain;12;;velmain.rar\r\n");
    serve(
        "velmain.rar",
        StoredRar({{"../evil", "zło"}, {"wersja.ini", "obca"}, {"_velmain", RunnableProgram("")}}));

    const auto r = velupd();

    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(
        r.out,
        oneDownload({"Sprawdzanie plików ...", "Odrzucono plik z archiwum velmain.rar: ../evil",
                     "Odrzucono plik z archiwum velmain.rar: wersja.ini", "Aktualizacja ...",
                     "Aktualizacja przebiegła prawidłowo", "Koniec"}));
    EXPECT_EQ(filesLeft(), (std::vector<std::string>{"data041.dat", "velmain"}));
    EXPECT_FALSE(fs::exists(fs::path(folder.path()).parent_path().parent_path() / "evil"));
}

TEST_F(VelupdConsoleTest, ADigestInTheListMustMatch) {
    const std::string archive = StoredRar({{"_velmain", RunnableProgram("nowy")}});
    WriteBytes(folder.file("probe"), archive);
    const std::string digest = *Sha256OfFile(folder.file("probe"));
    fs::remove(folder.file("probe"));
    WriteBytes(folder.file("velmain"), "stary");
    serve("velmain.rar", archive);

    serve("data41.dat", "velmain;12;;velmain.rar;" + std::string(64, 'a') + "\r\n");
    auto r = velupd();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, oneDownload({"Plik velmain.rar nie zgadza się z sumą kontrolną - odrzucony",
                                  "Operacja przerwana", "Aktualizacja przebiegła nieprawidłowo",
                                  "Koniec"}));
    EXPECT_EQ(filesLeft(), std::vector<std::string>{"velmain"});
    EXPECT_EQ(ReadBytes(folder.file("velmain")), "stary");

    serve("data41.dat", "velmain;12;;velmain.rar;" + digest + "\r\n");
    r = velupd();
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(ReadBytes(folder.file("velmain")), RunnableProgram("nowy"));
    EXPECT_EQ(ReadBytes(folder.file("data041.dat")), "velmain;12\r\n");
}

TEST_F(VelupdConsoleTest, AFileThatCannotBeReplacedOrStartedOrAListThatCannotBeWrittenFailsTheRun) {
    serve("data41.dat", "velmain;12;;velmain.rar\r\n");
    serve("velmain.rar", StoredRar({{"_velmain", RunnableProgram("nowy")}}));
    fs::create_directories(folder.file("velmain/lib"));
    auto r = velupd();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, oneDownload({"Sprawdzanie plików ...", "Aktualizacja ...",
                                  "Nie można zastąpić pliku velmain w folderze programu: pod tą "
                                  "nazwą jest folder",
                                  "Aktualizacja przebiegła nieprawidłowo", "Koniec"}));
    EXPECT_FALSE(fs::exists(folder.file("data041.dat")));
    EXPECT_EQ(filesLeft(), std::vector<std::string>{"velmain"});

    fs::remove_all(folder.file("velmain"));
    WriteBytes(folder.file("data041.dat"), "velmain;11\r\n");
    fs::permissions(folder.file("data041.dat"), fs::perms(0444));
    r = velupd();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, oneDownload({"Sprawdzanie plików ...", "Aktualizacja ...",
                                  "Nie można zapisać pliku data041.dat w folderze programu: "
                                  "brak prawa zapisu",
                                  "Aktualizacja przebiegła nieprawidłowo", "Koniec"}));
    EXPECT_EQ(ReadBytes(folder.file("data041.dat")), "velmain;11\r\n");
    // A program that nobody may read cannot be made executable: the run must not succeed.
    fs::permissions(folder.file("data041.dat"), fs::perms(0644));
    WriteBytes(folder.file("velmain"), "stary");
    fs::permissions(folder.file("velmain"), fs::perms(0200));
    r = velupd();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, oneDownload({"Sprawdzanie plików ...", "Aktualizacja ...",
                                  "Nie można uruchomić pliku velmain",
                                  "Aktualizacja przebiegła nieprawidłowo", "Koniec"}));
    EXPECT_EQ(ReadBytes(folder.file("data041.dat")), "velmain;11\r\n");
}

// Installed files keep their access rights whether they come plain or from an archive; a new
// program of the installation is executable, and one that lost the right is given it back. A name
// listed twice leaves none of its archives behind.
TEST_F(VelupdConsoleTest, ProgramsStayRunnableWhateverTheirDelivery) {
    const mode_t umask = ::umask(022);
    WriteBytes(folder.file("data041.dat"), "velmain;1\r\nvelupd;1\r\nwersja.ini;1\r\n");
    WriteBytes(folder.file("velmain"), "stary");
    fs::permissions(folder.file("velmain"), fs::perms(0644)); // as an earlier update left it
    fs::permissions(folder.file("velupd"), fs::perms(0750));
    WriteBytes(folder.file("wersja.ini"), "stara");
    fs::permissions(folder.file("wersja.ini"), fs::perms(0600));
    serve("data41.dat", "velmain;2\r\nvelupd;2\r\nwersja.ini;2\r\nvelcli;1;;stary.rar\r\n"
                        "velcli;2;;velcli.rar\r\nnowy.dat;1\r\n");
    serve("velmain", RunnableProgram("nowy velmain"));
    serve("velupd", RunnableProgram("nowy velupd"));
    serve("wersja.ini", "nowa");
    serve("stary.rar", StoredRar({{"_velcli", RunnableProgram("stary velcli")}}));
    serve("velcli.rar", StoredRar({{"_velcli", RunnableProgram("nowy velcli")}}));
    serve("nowy.dat", "dane");

    const auto r = velupd();
    ::umask(umask);

    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(ReadBytes(folder.file("data041.dat")),
              "velmain;2\r\nvelupd;2\r\nwersja.ini;2\r\nvelcli;2\r\nnowy.dat;1\r\n");
    struct Case {
        const char* name;
        fs::perms mode;
    } cases[] = {{"velmain", fs::perms(0755)},
                 {"velupd", fs::perms(0750)},
                 {"velcli", fs::perms(0755)},
                 {"wersja.ini", fs::perms(0600)},
                 {"nowy.dat", fs::perms(0644)}};
    for (const auto& c : cases)
        EXPECT_EQ(fs::status(folder.file(c.name)).permissions(), c.mode) << c.name;
    for (const std::string program : {"velmain", "velupd", "velcli"}) {
        EXPECT_EQ(ReadBytes(folder.file(program)), RunnableProgram("nowy " + program));
        EXPECT_EQ(RunProgram(folder.file(program), {"działa"}).out, "działa\n");
    }
    EXPECT_EQ(filesLeft(), (std::vector<std::string>{"data041.dat", "nowy.dat", "velcli", "velmain",
                                                     "wersja.ini"}));
}

// A small file system of its own for the program folder, full or read-only; only for root, who
// may mount one. It holds a copy of velupd, which a sanitized build makes about 15 MB large.
class ProgramMount {
public:
    explicit ProgramMount(std::string path)
        : path_(std::move(path)) {
        fs::create_directory(path_);
        if (::geteuid() == 0 && ::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=64m") == 0)
            mounted_ = true;
    }
    ~ProgramMount() {
        if (mounted_)
            ::umount2(path_.c_str(), MNT_DETACH);
    }
    ProgramMount(const ProgramMount&) = delete;
    ProgramMount& operator=(const ProgramMount&) = delete;

    bool mounted() const { return mounted_; }
    bool makeReadOnly() const {
        return ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Takes all free space but `free` bytes.
    void fill(std::uint64_t free) const {
        struct statvfs fs {};
        ASSERT_EQ(::statvfs(path_.c_str(), &fs), 0);
        WriteBytes(path_ + "/zapas.bin", std::string(fs.f_bavail * fs.f_bsize - free, 'z'));
    }

private:
    std::string path_;
    bool mounted_ = false;
};

// Problems of the program folder are named: they are no problem of the connection.
TEST_F(VelupdConsoleTest, LocalWriteProblemsSayWhatHappened) {
    enum class Folder { Plain, ReadOnly, Full };
    const std::string longName(250, 'n');
    const std::vector<std::string> failedRun = {"Operacja przerwana",
                                                "Aktualizacja przebiegła nieprawidłowo", "Koniec"};
    auto oneDownloadThen = [&](std::vector<std::string> log) {
        log.insert(log.end(), failedRun.begin(), failedRun.end());
        std::string text = oneDownload({});
        for (const auto& line : log)
            text += line + "\n";
        return text;
    };
    struct Case {
        const char* name;
        Folder folder;
        std::string list;
        std::string log;
    } cases[] = {
        {"name too long", Folder::Plain, longName + ";1\r\n",
         oneDownloadThen({"Nie można zapisać pliku " + longName +
                          " w folderze programu: nazwa pliku jest za długa"})},
        {"read-only folder", Folder::ReadOnly, "velmain;2\r\n",
         lines({"Autoryzacja...", "Pobieranie danych ...",
                "Nie można zapisać pliku data41.dat w folderze programu: dysk jest tylko do "
                "odczytu",
                "Proces aktualizacji przerwany"})},
        {"full disk", Folder::Full, "velmain;2\r\n",
         oneDownloadThen({"Nie można zapisać pliku velmain w folderze programu: brak miejsca na "
                          "dysku"})},
        {"full disk while unpacking", Folder::Full, "velmain;2;;velmain.rar\r\n",
         oneDownloadThen({"Sprawdzanie plików ...",
                          "Nie można zapisać pliku velmain w folderze programu: brak miejsca na "
                          "dysku"})},
    };
    serve("velmain", std::string(200 * 1024, 'v'));
    serve("velmain.rar", StoredRar({{"_velmain", std::string(40 * 1024, 'v')}}));
    serve(longName, "x");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramMount mount(folder.file("program"));
        if (c.folder != Folder::Plain && !mount.mounted()) {
            GTEST_SKIP() << "a full or read-only folder needs a file system of its own, which "
                            "only root may mount";
        }
        const std::string program = folder.file("program/");
        for (const char* file : {"velupd", "velupd.ini"})
            fs::copy_file(folder.file(file), program + file);
        WriteBytes(program + "data041.dat", "velmain;1\r\n");
        WriteBytes(program + "velmain", "stary");
        if (c.folder == Folder::ReadOnly) {
            ASSERT_TRUE(mount.makeReadOnly());
        }
        if (c.folder == Folder::Full)
            mount.fill(64 * 1024);
        serve("data41.dat", c.list);

        const auto r = RunProgram(program + "velupd", {"--console"});

        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, c.log);
        EXPECT_EQ(ReadBytes(program + "velmain"), "stary");
        EXPECT_EQ(ReadBytes(program + "data041.dat"), "velmain;1\r\n");
        auto left = filesLeft(program);
        std::erase(left, "zapas.bin");
        EXPECT_EQ(left, (std::vector<std::string>{"data041.dat", "velmain"}));
    }
}

TEST_F(VelupdConsoleTest, UsageErrors) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--console", "--all"},
                                                                  {"--console", "--check", "01"}}) {
        const auto r = velupd(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.starts_with("Użycie:\n")) << r.err;
        EXPECT_NE(r.err.find("velupd --console [--check]"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
