// velupd --console end to end: the program, copied into a temporary program folder, talks to
// a real HTTP server on 127.0.0.1.

#include "RarWriter.h"
#include "RunProgram.h"
#include "TempFolder.h"
#include "TestHttpServer.h"
#include "updater/FileDigest.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    std::vector<std::string> filesLeft() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path()))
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
    WriteBytes(folder.file("velmain"), "#!/bin/sh\necho stary\n");
    fs::permissions(folder.file("velmain"), fs::perms(0755));
    serve("data41.dat", "velmain;12;;velmain.rar\r\n");
    serve("velmain.rar", StoredRar({{"_velmain", "#!/bin/sh\necho nowy\n"}}));

    const auto r = velupd();

    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, oneDownload({"Sprawdzanie plików ...", "Aktualizacja ...",
                                  "Aktualizacja przebiegła prawidłowo", "Koniec"}));
    EXPECT_EQ(ReadBytes(folder.file("velmain")), "#!/bin/sh\necho nowy\n");
    EXPECT_EQ(fs::status(folder.file("velmain")).permissions(), fs::perms(0755));
    EXPECT_EQ(ReadBytes(folder.file("data041.dat")), "velmain;12\r\nwersja.ini;3\r\n");
    EXPECT_EQ(filesLeft(), (std::vector<std::string>{"data041.dat", "velmain"}));
}

TEST_F(VelupdConsoleTest, ADamagedArchiveIsDownloadedAgain) {
    const std::string whole = StoredRar({{"_velmain", "nowy"}});
    serve("data41.dat", "velmain;12;;velmain.rar\r\n");
    server.serve("/pliki/velmain.rar",
                 std::vector<Response>{{200, whole.substr(0, 40)}, {200, "<html>"}, {200, whole}});

    const auto r = velupd();

    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, oneDownload({"Sprawdzanie plików ...", "Uszkodzony plik - pobieram ponownie",
                                  "Uszkodzony plik - pobieram ponownie", "Aktualizacja ...",
                                  "Aktualizacja przebiegła prawidłowo", "Koniec"}));
    EXPECT_EQ(requestsFor("/pliki/velmain.rar"), 3);
    EXPECT_EQ(ReadBytes(folder.file("velmain")), "nowy");
    EXPECT_EQ(ReadBytes(folder.file("data041.dat")), "velmain;12\r\n");
}

TEST_F(VelupdConsoleTest, AnArchiveThatNeverUnpacksEndsTheRun) {
    WriteBytes(folder.file("data041.dat"), "velmain;11\r\n");
    WriteBytes(folder.file("velmain"), "stary");
    serve("data41.dat", "velmain;12;;velmain.rar\r\n");
    serve("velmain.rar", "Rar!\x1a\x07 zepsuty");

    const auto r = velupd();

    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(
        r.out,
        oneDownload({"Sprawdzanie plików ...", "Uszkodzony plik - pobieram ponownie",
                     "Uszkodzony plik - pobieram ponownie", "Uszkodzony plik - pobieram ponownie",
                     "Nie udało się rozpakować pliku velmain.rar", "Operacja przerwana",
                     "Aktualizacja przebiegła nieprawidłowo", "Koniec"}));
    EXPECT_EQ(requestsFor("/pliki/velmain.rar"), 4);
    EXPECT_EQ(ReadBytes(folder.file("velmain")), "stary");
    EXPECT_EQ(ReadBytes(folder.file("data041.dat")), "velmain;11\r\n");
    EXPECT_EQ(filesLeft(), (std::vector<std::string>{"data041.dat", "velmain"}));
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
    };
    for (const auto& c : cases) {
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
    }
}

TEST_F(VelupdConsoleTest, AnAnswerWithoutABaseAsksNoServer) {
    server.serve("/skrypt.php", Response{200, "OK"});
    const auto r = velupd();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, lines({"Autoryzacja...", "Pobieranie danych ...", "Brak połączenia z serwerem",
                            "Proces aktualizacji przerwany"}));
    EXPECT_EQ(server.targets(), std::vector<std::string>{"/skrypt.php"});
}

TEST_F(VelupdConsoleTest, NamesThatLeadOutOfTheFolderAreRefused) {
    fs::create_directory(folder.file("program"));
    fs::copy_file(folder.file("velupd"), folder.file("program/velupd"));
    fs::copy_file(folder.file("velupd.ini"), folder.file("program/velupd.ini"));
    const std::string program = folder.file("program/");
    serve("data41.dat", "../evil;3;;\r\nwersja.ini;6;;\r\nvelmain;2;;..\\velmain.rar\r\n"
                        "x\x01y;1\r\nvelmain;1;;velmain.rar;123\r\n");
    serve("wersja.ini", "nowa");
    serve("../evil", "zło");

    const auto r = RunProgram(program + "velupd", {"--console"});

    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out,
              lines({"Autoryzacja...", "Pobieranie danych ...",
                     "Pominięto pozycję listy z niedozwoloną nazwą pliku: ../evil",
                     "Pominięto pozycję listy z niedozwoloną nazwą pliku: ..\\velmain.rar",
                     "Pominięto pozycję listy z niedozwoloną nazwą pliku: x?y",
                     "Pominięto pozycję listy z błędną sumą SHA-256: velmain",
                     "Liczba plików do pobrania: 1", "Pobieram : 1/1 ...", "Sprawdzanie plików ...",
                     "Aktualizacja ...", "Aktualizacja przebiegła prawidłowo", "Koniec"}));
    EXPECT_EQ(server.targets(),
              (std::vector<std::string>{"/skrypt.php", "/pliki/data41.dat", "/pliki/wersja.ini"}));
    EXPECT_EQ(ReadBytes(program + "data041.dat"), "wersja.ini;6\r\n");
    EXPECT_FALSE(fs::exists(folder.file("evil")));
}

TEST_F(VelupdConsoleTest, AnArchiveYieldsOnlyItsExpectedFile) {
    serve("data41.dat", "velmain;12;;velmain.rar\r\n");
    serve("velmain.rar",
          StoredRar({{"../evil", "zło"}, {"wersja.ini", "obca"}, {"_velmain", "nowy"}}));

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
    const std::string archive = StoredRar({{"_velmain", "nowy"}});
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
    EXPECT_EQ(ReadBytes(folder.file("velmain")), "nowy");
    EXPECT_EQ(ReadBytes(folder.file("data041.dat")), "velmain;12\r\n");
}

TEST_F(VelupdConsoleTest, AFileThatCannotBeReplacedOrAListThatCannotBeWrittenFailsTheRun) {
    serve("data41.dat", "velmain;12;;velmain.rar\r\n");
    serve("velmain.rar", StoredRar({{"_velmain", "nowy"}}));
    fs::create_directories(folder.file("velmain/lib"));
    auto r = velupd();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, oneDownload({"Sprawdzanie plików ...", "Aktualizacja ...",
                                  "Nie można zastąpić pliku velmain",
                                  "Aktualizacja przebiegła nieprawidłowo", "Koniec"}));
    EXPECT_FALSE(fs::exists(folder.file("data041.dat")));

    fs::remove_all(folder.file("velmain"));
    fs::remove(folder.file("_velmain"));
    WriteBytes(folder.file("data041.dat"), "velmain;11\r\n");
    fs::permissions(folder.file("data041.dat"), fs::perms(0444));
    r = velupd();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, oneDownload({"Sprawdzanie plików ...", "Aktualizacja ...",
                                  "Nie można zapisać pliku data041.dat",
                                  "Aktualizacja przebiegła nieprawidłowo", "Koniec"}));
    EXPECT_EQ(ReadBytes(folder.file("data041.dat")), "velmain;11\r\n");
}

TEST_F(VelupdConsoleTest, UsageErrors) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--console", "--all"},
                                                                  {"--console", "--check", "01"}}) {
        const auto r = velupd(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err, "Użycie: velupd --console [--check]\n");
        EXPECT_EQ(r.out, "");
    }
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
