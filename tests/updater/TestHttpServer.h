#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP server on 127.0.0.1 for the updater's tests. It answers each path with the
// responses set for it (404 for any other), records every request, serves one connection at
// a time and stops by itself when destroyed or at the latest after kLifetime.
class TestHttpServer {
public:
    static constexpr std::chrono::seconds kLifetime{120};

    struct Response {
        int status = 200;
        std::string body;
        bool sendLength = true;
        // The connection is dropped after this many bytes of the body.
        std::size_t closeAfter = std::string::npos;
        // The body goes out a few bytes at a time, until the client leaves.
        bool trickle = false;
        std::size_t tricklePiece = 64;
        std::chrono::milliseconds tricklePause{20};
        std::string headers = {}; // more header lines, each ended by CR LF
    };

    struct Request {
        std::string method;
        std::string target;
        std::string version;
        std::map<std::string, std::string> headers; // names in lower case
        std::string body;

        std::string header(const std::string& name) const;
    };

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // Successive requests for the path get successive responses; the last one repeats.
    void serve(const std::string& path, std::vector<Response> responses);
    void serve(const std::string& path, Response response);

    // "127.0.0.1:" + the port.
    std::string address() const;
    std::vector<Request> requests() const;
    // The paths asked for, in order.
    std::vector<std::string> targets() const;

private:
    void loop();
    void handle(int client);
    Response responseFor(const std::string& path);
    void respond(int client, const Response& response) const;
    bool sendAll(int client, const char* data, std::size_t size) const;
    bool expired() const;

    int listener_ = -1;
    int port_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    std::atomic<bool> stopping_ = false;
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<Response>> routes_;
    std::map<std::string, std::size_t> served_;
    std::vector<Request> requests_;
    std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens, so a connection to it is refused.
int UnusedLocalPort();
