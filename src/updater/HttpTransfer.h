#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// How long a transfer may wait: connecting and every silence of the server are limited to
// timeOutMs; a transfer slower than kLowestBytesPerSecond over a whole window of
// speedWindowSeconds is given up.
struct HttpLimits {
    long timeOutMs = 5000;
    long speedWindowSeconds = 10;
};

struct HttpRequest {
    std::string address;             // host[:port] followed by the path; a scheme prefix is ignored
    std::string agent;               // "KVB", "KVB2" or "KVB1"
    std::optional<std::string> form; // POSTed as a url-encoded form when set, else a GET
    std::string user;                // server authentication; none when empty
    std::string password;
    std::int64_t maxBytes = 0; // the largest answer taken
    HttpLimits limits = {};
};

// Why a transfer did not deliver its answer.
enum class TransferFault {
    None,
    Connection, // no connection, a time-out, an answer cut short or refused, an abort
    TooLarge,   // longer than the request's maxBytes
    BadAnswer,  // a Content-Encoding that was not asked for
};

// How a text request ended: the answer, at least one byte, when the fault is None.
struct TextArrival {
    std::string text;
    TransferFault fault = TransferFault::None;

    explicit operator bool() const { return fault == TransferFault::None; }
};

// How a file transfer ended.
struct FileArrival {
    bool whole = false; // the whole file arrived and lies on disk
    int writeError = 0; // errno of a failed write of the file; 0 when the transfer failed
    TransferFault fault = TransferFault::None; // why the transfer failed, without a write error

    explicit operator bool() const { return whole; }
};

// One HTTP/1.0 exchange with the update server, run to its end on the calling thread (a
// worker); abort() may be called from any other thread. Its time is bounded by the request's
// limits. The body is taken as it stands: an answer in a Content-Encoding (gzip, ...), which the
// request never asks for, is refused.
class HttpTransfer {
public:
    // Called after every block of at most 1024 bytes; total is -1 while no length is known.
    using Progress = std::function<void(std::int64_t total, std::int64_t received)>;

    static constexpr long kLowestBytesPerSecond = 512;

    HttpTransfer(HttpRequest request, Progress progress);

    // The answer's body; a fault when the transfer failed or not a byte arrived.
    TextArrival getText();
    // Writes the body to path, a file this call creates (it must not exist), and flushes it to
    // the disk. Whole only when the server accepted the request, sent a content length and
    // exactly that many bytes arrived.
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

// True when both addresses name the same server: the same host (letter case ignored) and port.
bool SameServer(std::string_view address, std::string_view other);

// "http://" + host + path for an address "host[:port]/path": a leading scheme is dropped and
// the bytes a URL cannot carry are percent-encoded.
std::string HttpUrl(std::string_view address);
