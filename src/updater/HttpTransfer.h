#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct HttpRequest {
    std::string address;             // host[:port] followed by the path; a scheme prefix is ignored
    std::string agent;               // "KVB", "KVB2" or "KVB1"
    std::optional<std::string> form; // POSTed as a url-encoded form when set, else a GET
    std::string user;                // server authentication; none when empty
    std::string password;
    std::int64_t maxBytes = 0; // the largest answer taken
};

// How a file transfer ended.
struct FileArrival {
    bool whole = false; // the whole file arrived and lies on disk
    int writeError = 0; // errno of a failed write of the file; 0 when the transfer failed

    explicit operator bool() const { return whole; }
};

// One HTTP/1.0 exchange with the update server, run to its end on the calling thread (a
// worker); abort() may be called from any other thread. Connecting and every silence of the
// server are limited to 5 s; a transfer slower than kLowestBytesPerSecond over a whole window
// of kSpeedWindowSeconds is given up.
class HttpTransfer {
public:
    // Called after every block of at most 1024 bytes; total is -1 while no length is known.
    using Progress = std::function<void(std::int64_t total, std::int64_t received)>;

    static constexpr long kLowestBytesPerSecond = 512;
    static constexpr long kSpeedWindowSeconds = 10;

    HttpTransfer(HttpRequest request, Progress progress);

    // The answer's body; nothing when the transfer failed or not a byte arrived.
    std::optional<std::string> getText();
    // Writes the body to path and flushes it to the disk. Whole only when the server accepted
    // the request, sent a content length and exactly that many bytes arrived.
    FileArrival getFile(const std::string& path);
    void abort() { aborted_ = true; }
    bool aborted() const { return aborted_; }

private:
    struct Result;
    using Sink = std::function<bool(std::string_view block)>;

    Result perform(const Sink& sink);

    HttpRequest request_;
    Progress progress_;
    std::atomic<bool> aborted_ = false;
};

// "http://" + host + path for an address "host[:port]/path": a leading scheme is dropped and
// the bytes a URL cannot carry are percent-encoded.
std::string HttpUrl(std::string_view address);
