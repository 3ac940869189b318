#include "updater/HttpTransfer.h"
#include "text/TextForms.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace {

constexpr long kBlockBytes = 1024;
constexpr const char* kAccept = "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*";

struct Exchange {
    CURL* curl = nullptr;
    const std::function<bool(std::string_view)>* sink = nullptr;
    const HttpTransfer::Progress* progress = nullptr;
    const HttpTransfer* transfer = nullptr;
    std::int64_t maxBytes = 0;
    long timeOutMs = 0;
    std::int64_t received = 0;
    bool tooLarge = false;
    // The moment the connection last moved bytes (or was made).
    std::chrono::steady_clock::time_point lastActivity = std::chrono::steady_clock::now();
    curl_off_t lastBytes = 0;
};

std::int64_t contentLength(CURL* curl) {
    curl_off_t length = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length;
}

std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto& exchange = *static_cast<Exchange*>(user);
    const std::size_t bytes = size * count;
    exchange.received += static_cast<std::int64_t>(bytes);
    exchange.tooLarge = exchange.received > exchange.maxBytes;
    if (exchange.transfer->aborted() || exchange.tooLarge ||
        !(*exchange.sink)(std::string_view(data, bytes)))
        return CURL_WRITEFUNC_ERROR;
    if (*exchange.progress)
        (*exchange.progress)(contentLength(exchange.curl), exchange.received);
    return bytes;
}

bool connected(CURL* curl) {
    curl_off_t connectTime = 0;
    curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connectTime);
    return connectTime > 0;
}

// Called often while the transfer runs; ends it on an abort or when the server has been silent
// for longer than the time-out (the time to connect has a limit of its own).
int onIdle(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
    auto& exchange = *static_cast<Exchange*>(user);
    if (exchange.transfer->aborted())
        return 1;
    const auto now = std::chrono::steady_clock::now();
    if (downloaded + uploaded != exchange.lastBytes || !connected(exchange.curl)) {
        exchange.lastBytes = downloaded + uploaded;
        exchange.lastActivity = now;
        return 0;
    }
    return now - exchange.lastActivity > std::chrono::milliseconds(exchange.timeOutMs) ? 1 : 0;
}

// An answer in a Content-Encoding would be taken for the file itself.
bool encoded(CURL* curl) {
    curl_header* header = nullptr;
    if (curl_easy_header(curl, "Content-Encoding", 0, CURLH_HEADER, -1, &header) != CURLHE_OK)
        return false;
    const std::string value = LowerAscii(header->value);
    return !value.empty() && value != "identity";
}

// The host in lower case and the port of an address.
std::optional<std::pair<std::string, std::string>> serverOf(std::string_view address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    char* host = nullptr;
    char* port = nullptr;
    if (!url || curl_url_set(url.get(), CURLUPART_URL, HttpUrl(address).c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return std::nullopt;
    std::pair<std::string, std::string> server(host, "");
    curl_free(host);
    if (curl_url_get(url.get(), CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        server.second = port;
        curl_free(port);
    }
    server.first = LowerAscii(server.first);
    return server;
}

bool needsEscape(unsigned char byte) {
    return byte <= 0x20 || byte >= 0x7F ||
           std::string_view("\"#<>\\^`{|}").find(byte) != std::string_view::npos;
}

} // namespace

struct HttpTransfer::Result {
    bool completed = false;
    TransferFault fault = TransferFault::Connection; // when not completed
    long status = 0;
    std::int64_t contentLength = -1;
    std::int64_t received = 0;
};

bool SameServer(std::string_view address, std::string_view other) {
    const auto server = serverOf(address);
    return server && server == serverOf(other);
}

std::string HttpUrl(std::string_view address) {
    const auto scheme = address.find("://");
    if (scheme != std::string_view::npos &&
        std::all_of(address.begin(), address.begin() + scheme,
                    [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        address.remove_prefix(scheme + 3);
    std::string url = "http://";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (needsEscape(byte)) {
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 0x0F];
        } else {
            url += c;
        }
    }
    return url;
}

HttpTransfer::HttpTransfer(HttpRequest request, Progress progress)
    : request_(std::move(request))
    , progress_(std::move(progress)) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpTransfer::Result HttpTransfer::perform(const Sink& sink) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                                   &curl_easy_cleanup);
    if (!curl || aborted_)
        return {};
    Exchange exchange{
        curl.get(), &sink, &progress_, this, request_.maxBytes, request_.limits.timeOutMs};
    const std::string url = HttpUrl(request_.address);
    curl_slist* headers = curl_slist_append(nullptr, kAccept);
    // No cache between the program and the server: every answer is fetched anew.
    headers = curl_slist_append(headers, "Pragma: no-cache");
    headers = curl_slist_append(headers, "Cache-Control: no-cache");
    if (request_.form) {
        headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded");
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, request_.form->data());
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request_.form->size()));
    }
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(
        headers, &curl_slist_free_all);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(curl.get(), CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl.get(), CURLOPT_USERAGENT, request_.agent.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, request_.limits.timeOutMs);
    // Neither sending nor receiving may stall for longer than the time-out; a server that
    // trickles a few bytes now and then is given up as well.
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_LIMIT, kLowestBytesPerSecond);
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_TIME, request_.limits.speedWindowSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_BUFFERSIZE, kBlockBytes);
    curl_easy_setopt(curl.get(), CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(request_.maxBytes));
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &onWrite);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &onIdle);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &exchange);
    if (!request_.user.empty()) {
        curl_easy_setopt(curl.get(), CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
        curl_easy_setopt(curl.get(), CURLOPT_USERNAME, request_.user.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_PASSWORD, request_.password.c_str());
    }
    Result result;
    const CURLcode code = curl_easy_perform(curl.get());
    result.completed = code == CURLE_OK && !aborted_ && !encoded(curl.get());
    if (code == CURLE_OK && !aborted_ && !result.completed)
        result.fault = TransferFault::BadAnswer;
    else if (!aborted_ && (code == CURLE_FILESIZE_EXCEEDED || exchange.tooLarge))
        result.fault = TransferFault::TooLarge;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &result.status);
    result.contentLength = contentLength(curl.get());
    result.received = exchange.received;
    return result;
}

TextArrival HttpTransfer::getText() {
    TextArrival arrival;
    const auto result = perform([&](std::string_view block) {
        arrival.text += block;
        return true;
    });
    if (!result.completed || arrival.text.empty())
        arrival.fault = result.completed ? TransferFault::Connection : result.fault;
    return arrival;
}

FileArrival HttpTransfer::getFile(const std::string& path) {
    FileArrival arrival;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        arrival.writeError = errno;
        return arrival;
    }
    const auto result = perform([&](std::string_view block) {
        while (!block.empty()) {
            const ssize_t n = ::write(fd, block.data(), block.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                arrival.writeError = n < 0 ? errno : EIO;
                return false;
            }
            block.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    });
    // A file that replaces an installed one must be on the disk before it takes its name.
    if (arrival.writeError == 0 && result.completed && ::fsync(fd) != 0)
        arrival.writeError = errno;
    if (::close(fd) != 0 && arrival.writeError == 0 && result.completed)
        arrival.writeError = errno;
    arrival.whole = arrival.writeError == 0 && result.completed && result.status >= 200 &&
                    result.status < 300 && result.contentLength >= 0 &&
                    result.received == result.contentLength;
    if (!arrival.whole && arrival.writeError == 0)
        arrival.fault = result.completed ? TransferFault::Connection : result.fault;
    return arrival;
}
