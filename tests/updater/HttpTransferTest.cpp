#include "updater/HttpTransfer.h"
#include "TempFolder.h"
#include "TestHttpServer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kMaxBytes = 1 << 20;

class HttpTransferTest : public ::testing::Test {
protected:
    HttpRequest request(const std::string& path, const char* agent = "KVB1") const {
        return {server.address() + path, agent, std::nullopt, "", "", kMaxBytes};
    }

    TestHttpServer server;
    TempFolder folder;
};

TEST_F(HttpTransferTest, PostsTheFormTheWayTheScriptExpects) {
    server.serve("/skrypt.php", {200, "KVB|host|/p/|"});
    auto script = request("/skrypt.php", "KVB");
    script.form = "mail=&haslo=&test=1";
    script.user = "velunor";
    script.password = "tajne";

    EXPECT_EQ(HttpTransfer(script, {}).getText().text, "KVB|host|/p/|");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& r = requests[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/skrypt.php");
    EXPECT_EQ(r.version, "HTTP/1.0");
    EXPECT_EQ(r.body, "mail=&haslo=&test=1");
    EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(r.header("User-Agent"), "KVB");
    EXPECT_EQ(r.header("Accept"), "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
    EXPECT_EQ(r.header("Pragma"), "no-cache");
    EXPECT_EQ(r.header("Cache-Control"), "no-cache");
    EXPECT_EQ(r.header("Authorization"), "Basic dmVsdW5vcjp0YWpuZQ=="); // velunor:tajne
}

TEST_F(HttpTransferTest, GetsAFileWithProgressAfterEveryBlock) {
    std::string data;
    for (int i = 0; i < 5000; ++i)
        data += static_cast<char>(i * 7);
    server.serve("/pliki/velmain.rar", {200, data});
    std::vector<std::pair<std::int64_t, std::int64_t>> events;
    HttpTransfer transfer(
        request("/pliki/velmain.rar"),
        [&](std::int64_t total, std::int64_t received) { events.emplace_back(total, received); });

    ASSERT_TRUE(transfer.getFile(folder.file("velmain.rar")));

    EXPECT_EQ(ReadBytes(folder.file("velmain.rar")), data);
    const auto r = server.requests().at(0);
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.header("User-Agent"), "KVB1");
    EXPECT_EQ(r.header("Authorization"), "");
    ASSERT_GE(events.size(), 5u);
    std::int64_t before = 0;
    for (const auto& [total, received] : events) {
        EXPECT_EQ(total, 5000);
        EXPECT_GT(received, before);
        EXPECT_LE(received - before, 1025);
        before = received;
    }
    EXPECT_EQ(before, 5000);
}

TEST_F(HttpTransferTest, AFileIsWholeOnlyWithItsLengthAndEveryByte) {
    using Fault = TransferFault;
    TestHttpServer::Response tooLargeWithoutLength{200, std::string(kMaxBytes + 1, 'x'), false};
    TestHttpServer::Response gzip{200, "\x1f\x8b\x08 spakowany"};
    gzip.headers = "Content-Encoding: gzip\r\n";
    TestHttpServer::Response identity{200, "zwykły"};
    identity.headers = "Content-Encoding: identity\r\n";
    struct Case {
        const char* name;
        TestHttpServer::Response response;
        Fault fault;
    } cases[] = {
        {"no content length", {200, "abcdef", false}, Fault::Connection},
        {"closed early", {200, std::string(4000, 'x'), true, 1500}, Fault::Connection},
        {"not found", {404, "<html>brak</html>"}, Fault::Connection},
        {"server error", {500, "abc"}, Fault::Connection},
        {"too large", {200, std::string(kMaxBytes + 1, 'x')}, Fault::TooLarge},
        {"too large without length", tooLargeWithoutLength, Fault::TooLarge},
        {"packed with gzip, never asked for", gzip, Fault::BadAnswer},
        {"empty", {200, ""}, Fault::None},
        {"identity encoding", identity, Fault::None},
    };
    for (const auto& c : cases) {
        fs::remove(folder.file("plik"));
        server.serve("/plik", c.response);
        const auto arrival = HttpTransfer(request("/plik"), {}).getFile(folder.file("plik"));
        EXPECT_EQ(arrival.whole, c.fault == Fault::None) << c.name;
        EXPECT_EQ(arrival.fault, c.fault) << c.name;
        EXPECT_EQ(arrival.writeError, 0) << c.name;
    }
    // The file is the transfer's own: one that exists is never written.
    WriteBytes(folder.file("cudzy"), "cudzy");
    const auto arrival = HttpTransfer(request("/plik"), {}).getFile(folder.file("cudzy"));
    EXPECT_EQ(arrival.writeError, EEXIST);
    EXPECT_EQ(ReadBytes(folder.file("cudzy")), "cudzy");
}

TEST_F(HttpTransferTest, ATextAnswerNeedsOneByteNotPacked) {
    TestHttpServer::Response gzip{200, "\x1f\x8b\x08 spakowany"};
    gzip.headers = "Content-Encoding: gzip\r\n";
    server.serve("/skrypt.php",
                 std::vector<TestHttpServer::Response>{
                     {200, ""}, {200, "B", false}, gzip, {200, std::string(kMaxBytes + 1, 'x')}});
    struct Case {
        std::string text;
        TransferFault fault;
    } cases[] = {{"", TransferFault::Connection},
                 {"B", TransferFault::None},
                 {"", TransferFault::BadAnswer},
                 {"", TransferFault::TooLarge}};
    for (const auto& c : cases) {
        const auto arrival = HttpTransfer(request("/skrypt.php"), {}).getText();
        EXPECT_EQ(arrival.fault, c.fault) << c.text;
        if (c.fault == TransferFault::None) {
            EXPECT_EQ(arrival.text, c.text);
        }
    }
}

TEST_F(HttpTransferTest, ARefusedConnectionFails) {
    HttpRequest refused{"127.0.0.1:" + std::to_string(UnusedLocalPort()) + "/skrypt.php",
                        "KVB",
                        std::string("mail=&haslo="),
                        "",
                        "",
                        kMaxBytes};
    EXPECT_EQ(HttpTransfer(refused, {}).getText().fault, TransferFault::Connection);
    EXPECT_FALSE(HttpTransfer(refused, {}).getFile(folder.file("plik")));
}

TEST_F(HttpTransferTest, AbortEndsARunningTransfer) {
    server.serve("/wolny.rar", {200, std::string(500000, 'w'), true, std::string::npos, true});
    std::mutex mutex;
    std::condition_variable started;
    bool receiving = false;
    HttpTransfer transfer(request("/wolny.rar"), [&](std::int64_t, std::int64_t) {
        std::lock_guard lock(mutex);
        receiving = true;
        started.notify_one();
    });
    bool whole = true;
    std::thread worker([&] { whole = transfer.getFile(folder.file("wolny.rar")).whole; });
    {
        std::unique_lock lock(mutex);
        started.wait(lock, [&] { return receiving; });
    }
    transfer.abort();
    worker.join();
    EXPECT_FALSE(whole);
}

TEST_F(HttpTransferTest, AServerSilentForLongerThanTheTimeOutIsGivenUp) {
    // One byte, then three seconds of silence before the next. libcurl looks in about once a
    // second while nothing arrives, so a time-out of 1 s ends the transfer within 2 s.
    server.serve("/cichy.rar", {200, std::string(10, 'c'), true, std::string::npos, true, 1,
                                std::chrono::seconds(3)});
    auto silent = request("/cichy.rar");
    silent.limits.timeOutMs = 1000;
    const auto start = std::chrono::steady_clock::now();
    const auto arrival = HttpTransfer(silent, {}).getFile(folder.file("cichy.rar"));
    EXPECT_FALSE(arrival.whole);
    EXPECT_EQ(arrival.writeError, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2900));
}

TEST(SameServerTest, HostAndPortDecide) {
    struct Case {
        const char* address;
        const char* other;
        bool same;
    } cases[] = {
        {"www.velunor.pl", "www.velunor.pl/pliki/data41.dat", true},
        {"WWW.Velunor.PL", "http://www.velunor.pl/pliki/", true},
        {"www.velunor.pl", "www.velunor.pl:80/pliki/", true},
        {"127.0.0.1:8080", "127.0.0.1:8080/pliki/", true},
        {"127.0.0.1:8080", "127.0.0.1:8081/pliki/", false},
        {"www.velunor.pl", "pliki.velunor.pl/pliki/", false},
        {"www.velunor.pl", "www.velunor.pl.zly.example/", false},
        {"www.velunor.pl", "zly.example/www.velunor.pl/", false},
        {"www.velunor.pl", "www.velunor.pl@zly.example/", false},
        {"localhost:8080", "127.0.0.1:8080/", false},
        {"www.velunor.pl", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SameServer(c.address, c.other), c.same) << c.address << " / " << c.other;
}

TEST(HttpUrlTest, HostAndPathWithTheSchemeDroppedAndOddBytesEscaped) {
    struct Case {
        const char* address;
        const char* url;
    } cases[] = {
        {"www.velunor.pl/tavira/a.php", "http://www.velunor.pl/tavira/a.php"},
        {"127.0.0.1:8080/pliki/data41.dat", "http://127.0.0.1:8080/pliki/data41.dat"},
        {"http://www.velunor.pl/p/", "http://www.velunor.pl/p/"},
        {"HTTP://host/p", "http://host/p"},
        {"host/nowy plik.rar", "http://host/nowy%20plik.rar"},
        {"host/zł#1", "http://host/z%C5%82%231"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HttpUrl(c.address), c.url) << c.address;
}

} // namespace
