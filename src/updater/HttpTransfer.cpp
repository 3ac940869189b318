#include "updater/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <mutex>

namespace {

constexpr long kTimeOutMs = 5000;
constexpr long kBlockBytes = 1024;
constexpr const char* kAccept = "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*";

struct Exchange {
    CURL* curl = nullptr;
    const std::function<bool(std::string_view)>* sink = nullptr;
    const HttpTransfer::Progress* progress = nullptr;
    const HttpTransfer* transfer = nullptr;
    std::int64_t maxBytes = 0;
    std::int64_t received = 0;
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
    if (exchange.transfer->aborted() || exchange.received > exchange.maxBytes ||
        !(*exchange.sink)(std::string_view(data, bytes)))
        return CURL_WRITEFUNC_ERROR;
    if (*exchange.progress)
        (*exchange.progress)(contentLength(exchange.curl), exchange.received);
    return bytes;
}

// Called often while the transfer waits; lets an abort end it without waiting for data.
int onIdle(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Exchange*>(user)->transfer->aborted() ? 1 : 0;
}

bool needsEscape(unsigned char byte) {
    return byte <= 0x20 || byte >= 0x7F ||
           std::string_view("\"#<>\\^`{|}").find(byte) != std::string_view::npos;
}

} // namespace

struct HttpTransfer::Result {
    bool completed = false;
    long status = 0;
    std::int64_t contentLength = -1;
    std::int64_t received = 0;
};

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
    Exchange exchange{curl.get(), &sink, &progress_, this, request_.maxBytes, 0};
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
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, kTimeOutMs);
    // Neither sending nor receiving may stall for longer than the time-out.
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_TIME, kTimeOutMs / 1000);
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
    result.completed = curl_easy_perform(curl.get()) == CURLE_OK && !aborted_;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &result.status);
    result.contentLength = contentLength(curl.get());
    result.received = exchange.received;
    return result;
}

std::optional<std::string> HttpTransfer::getText() {
    std::string text;
    const auto result = perform([&](std::string_view block) {
        text += block;
        return true;
    });
    if (!result.completed || text.empty())
        return std::nullopt;
    return text;
}

bool HttpTransfer::getFile(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const auto result = perform([&](std::string_view block) {
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
        return out.good();
    });
    out.close();
    return result.completed && result.status >= 200 && result.status < 300 &&
           result.contentLength >= 0 && result.received == result.contentLength && out.good();
}
