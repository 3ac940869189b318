#include "TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr int kPollMs = 50;
constexpr std::size_t kMaxRequestBytes = 1 << 20;

int boundSocket(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot bind a socket on 127.0.0.1");
    port = ntohs(address.sin_port);
    return fd;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const char* reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    default:
        return "Error";
    }
}

TestHttpServer::Request parseHead(const std::string& head) {
    TestHttpServer::Request request;
    std::size_t pos = head.find("\r\n");
    const std::string line = head.substr(0, pos);
    const auto first = line.find(' ');
    const auto second = line.find(' ', first + 1);
    request.method = line.substr(0, first);
    request.target = line.substr(first + 1, second - first - 1);
    request.version = line.substr(second + 1);
    while (pos != std::string::npos && pos + 2 < head.size()) {
        const auto next = head.find("\r\n", pos + 2);
        const std::string field = head.substr(pos + 2, next - pos - 2);
        const auto colon = field.find(':');
        if (colon != std::string::npos)
            request.headers[lower(field.substr(0, colon))] =
                field.substr(field.find_first_not_of(' ', colon + 1));
        pos = next;
    }
    return request;
}

} // namespace

std::string TestHttpServer::Request::header(const std::string& name) const {
    const auto found = headers.find(lower(name));
    return found == headers.end() ? std::string() : found->second;
}

TestHttpServer::TestHttpServer()
    : deadline_(std::chrono::steady_clock::now() + kLifetime) {
    // Clients of this server, in this process and in programs it starts, must reach it
    // directly, never through a proxy named in the environment.
    ::setenv("no_proxy", "127.0.0.1", 1);
    listener_ = boundSocket(port_);
    if (::listen(listener_, 8) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    thread_ = std::thread([this] { loop(); });
}

TestHttpServer::~TestHttpServer() {
    stopping_ = true;
    thread_.join();
    ::close(listener_);
}

void TestHttpServer::serve(const std::string& path, std::vector<Response> responses) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(responses);
    served_[path] = 0;
}

void TestHttpServer::serve(const std::string& path, Response response) {
    serve(path, std::vector<Response>{std::move(response)});
}

std::string TestHttpServer::address() const {
    return "127.0.0.1:" + std::to_string(port_);
}

std::vector<TestHttpServer::Request> TestHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> TestHttpServer::targets() const {
    std::vector<std::string> paths;
    for (const auto& request : requests())
        paths.push_back(request.target);
    return paths;
}

bool TestHttpServer::expired() const {
    return stopping_ || std::chrono::steady_clock::now() > deadline_;
}

void TestHttpServer::loop() {
    while (!expired()) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0)
            continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        handle(client);
        ::close(client);
    }
}

void TestHttpServer::handle(int client) {
    std::string received;
    std::size_t headEnd = std::string::npos;
    std::size_t wanted = 0;
    char buffer[4096];
    while (received.size() < kMaxRequestBytes && !expired()) {
        if (headEnd != std::string::npos && received.size() >= headEnd + 4 + wanted)
            break;
        pollfd waiting{client, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0)
            continue;
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        received.append(buffer, static_cast<std::size_t>(n));
        if (headEnd == std::string::npos &&
            (headEnd = received.find("\r\n\r\n")) != std::string::npos) {
            const auto length = parseHead(received.substr(0, headEnd)).header("content-length");
            wanted = length.empty() ? 0 : std::stoul(length);
        }
    }
    if (headEnd == std::string::npos)
        return;
    Request request = parseHead(received.substr(0, headEnd));
    request.body = received.substr(headEnd + 4, wanted);
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    respond(client, responseFor(request.target.substr(0, request.target.find('?'))));
}

TestHttpServer::Response TestHttpServer::responseFor(const std::string& path) {
    std::lock_guard lock(mutex_);
    const auto route = routes_.find(path);
    if (route == routes_.end() || route->second.empty())
        return {404, "<html>404</html>"};
    auto& count = served_[path];
    return route->second[std::min(count++, route->second.size() - 1)];
}

void TestHttpServer::respond(int client, const Response& response) const {
    std::string head = "HTTP/1.0 " + std::to_string(response.status) + " " +
                       reason(response.status) + "\r\nContent-Type: application/octet-stream\r\n";
    if (response.sendLength)
        head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    head += response.headers + "\r\n";
    if (!sendAll(client, head.data(), head.size()))
        return;
    const std::size_t size = std::min(response.body.size(), response.closeAfter);
    const std::size_t piece = response.trickle ? response.tricklePiece : size;
    for (std::size_t sent = 0; sent < size && !expired(); sent += piece) {
        if (!sendAll(client, response.body.data() + sent, std::min(piece, size - sent)))
            return;
        if (response.trickle)
            std::this_thread::sleep_for(response.tricklePause);
    }
    ::shutdown(client, SHUT_WR);
}

bool TestHttpServer::sendAll(int client, const char* data, std::size_t size) const {
    while (size > 0) {
        const ssize_t n = ::send(client, data, size, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

int UnusedLocalPort() {
    int port = 0;
    ::close(boundSocket(port));
    return port;
}
