#include "server/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>

namespace service {

namespace {

// Longest request head accepted; the game's requests are far shorter.
constexpr std::size_t MAX_HEAD_BYTES = 8192;
// A connection that sends no full request in this time is closed.
constexpr auto IDLE_LIMIT = std::chrono::seconds(10);

const char* reasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 414: return "URI Too Long";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        default: return "Unknown";
    }
}

HttpAnswer errorAnswer(int status, const std::string& message) {
    return {status, nlohmann::json{{"error", message}}.dump()};
}

}  // namespace

HttpServer::HttpServer(Handler handler) : handler_(std::move(handler)) {}

HttpServer::~HttpServer() {
    for (Connection& c : connections_) ::close(c.fd);
    if (listener_ >= 0) ::close(listener_);
}

bool HttpServer::listen(const std::string& address, int port, std::string& error) {
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1) {
        error = "not an IPv4 address: " + address;
        return false;
    }
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 ||
        ::listen(listener_, 64) != 0) {
        error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + std::strerror(errno);
        return false;
    }
    socklen_t length = sizeof where;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&where), &length);
    port_ = ntohs(where.sin_port);
    return true;
}

void HttpServer::serve(const volatile std::sig_atomic_t& stop, const sigset_t& waitMask) {
    while (!stop) {
        std::vector<pollfd> watched{{listener_, POLLIN, 0}};
        for (const Connection& c : connections_)
            watched.push_back({c.fd, short(c.phase == Phase::Writing ? POLLOUT : POLLIN), 0});
        const timespec tick{1, 0};  // to close idle connections
        if (::ppoll(watched.data(), watched.size(), &tick, &waitMask) < 0 && errno != EINTR) {
            std::cout << "poll failed: " << std::strerror(errno) << std::endl;
            return;
        }
        if (stop) return;
        const auto now = std::chrono::steady_clock::now();
        std::vector<Connection> open;
        for (std::size_t i = 0; i < connections_.size(); ++i) {
            Connection& c = connections_[i];
            bool keep = watched[i + 1].revents == 0 || advance(c);
            if (keep && now - c.since > IDLE_LIMIT) keep = false;
            if (keep) {
                open.push_back(std::move(c));
            } else {
                ::close(c.fd);
            }
        }
        connections_ = std::move(open);
        if (watched[0].revents & POLLIN) accept();
    }
}

void HttpServer::accept() {
    while (true) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        connections_.push_back({fd, Phase::Reading, {}, {}, 0, std::chrono::steady_clock::now()});
    }
}

bool HttpServer::advance(Connection& c) {
    if (c.phase == Phase::Reading && !read(c)) return false;
    if (c.phase == Phase::Writing && !write(c)) return false;
    if (c.phase == Phase::Draining) return drain(c);
    return true;
}

bool HttpServer::read(Connection& c) {
    char chunk[4096];
    while (c.in.size() <= MAX_HEAD_BYTES) {
        const ssize_t got = ::recv(c.fd, chunk, sizeof chunk, 0);
        if (got > 0) {
            c.in.append(chunk, std::size_t(got));
        } else if (got == 0) {
            return false;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            break;
        } else if (errno != EINTR) {
            return false;
        }
    }
    answerRequest(c);
    return true;
}

bool HttpServer::write(Connection& c) {
    while (c.sent < c.out.size()) {
        const ssize_t put = ::send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
        if (put < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        c.sent += std::size_t(put);
    }
    ::shutdown(c.fd, SHUT_WR);
    c.phase = Phase::Draining;
    c.since = std::chrono::steady_clock::now();
    return true;
}

bool HttpServer::drain(Connection& c) {
    char chunk[4096];
    while (true) {
        const ssize_t got = ::recv(c.fd, chunk, sizeof chunk, 0);
        if (got > 0) continue;
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    }
}

void HttpServer::answerRequest(Connection& c) {
    const std::size_t headEnd = c.in.find("\r\n\r\n");
    if (headEnd == std::string::npos || headEnd > MAX_HEAD_BYTES) {
        if (c.in.size() <= MAX_HEAD_BYTES) return;  // wait for the rest
        const bool lineTooLong = c.in.find("\r\n") == std::string::npos;
        answer(c, c.in.substr(0, std::min<std::size_t>(c.in.find(' '), 16)), "(too long)",
               lineTooLong ? errorAnswer(414, "request line too long") : errorAnswer(431, "request head too large"));
        return;
    }
    const std::string line = c.in.substr(0, c.in.find("\r\n"));
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
    if (second == std::string::npos || line.compare(second + 1, 5, "HTTP/") != 0) {
        answer(c, "-", "-", errorAnswer(400, "malformed request line"));
        return;
    }
    const std::string method = line.substr(0, first);
    const std::string target = line.substr(first + 1, second - first - 1);
    if (method != "GET") {
        answer(c, method, target, errorAnswer(405, "only GET is served"));
        return;
    }
    try {
        answer(c, method, target, handler_(target));
    } catch (const std::exception& e) {
        answer(c, method, target, errorAnswer(500, std::string("internal error: ") + e.what()));
    }
}

void HttpServer::answer(Connection& c, const std::string& method, const std::string& target, HttpAnswer reply) {
    std::cout << method << ' ' << target.substr(0, 300) << ' ' << reply.status << std::endl;
    c.out =
        "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonOf(reply.status) +
        "\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " + std::to_string(reply.body.size()) +
        "\r\nConnection: close\r\n\r\n" + reply.body;
    c.phase = Phase::Writing;
}

}  // namespace service
