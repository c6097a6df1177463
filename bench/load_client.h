#pragma once

// What the service's benchmarks share: the service as a child process, a
// keep-alive client that reads answers by their length, and a load of many
// such clients at once.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cpu_sets.h"
#include "support/child_process.h"

namespace service_bench {

using Clock = std::chrono::steady_clock;

inline constexpr int CONNECTIONS = 64;
inline constexpr auto START_LIMIT = std::chrono::seconds(120);  // importing 100 000 installations included
inline constexpr int REQUEST_TIMEOUT_S = 10;

// The service as a child process, its output in a log file, on `cores`
// (all of this thread's when empty).
class Service {
public:
    Service(const std::string& program, const std::filesystem::path& folder, const std::string& db,
            const std::vector<std::string>& extra, const CpuSet& cores = {}) {
        log_ = folder / ("service-" + std::to_string(++started_) + ".log");
        std::vector<std::string> args = {program, "--db", db, "--port", "0"};
        args.insert(args.end(), extra.begin(), extra.end());
        const int out = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        {
            const PinnedTo pinned(cores);
            pid_ = fruitbears::testing::startChild(std::move(args), {.output = out});
        }
        if (out >= 0) ::close(out);
        const std::string ready = "listening on 127.0.0.1:";
        const auto deadline = Clock::now() + START_LIMIT;
        while (port_ == 0 && Clock::now() < deadline && running()) {
            std::ifstream in(log_);
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            if (const std::size_t at = text.find(ready); at != std::string::npos) {
                port_ = std::atoi(text.c_str() + at + ready.size());
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
    }
    ~Service() { stop(SIGTERM); }

    int port() const { return port_; }
    bool running() {
        if (pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = -1;  // it ended, and is reaped
        return pid_ > 0;
    }
    void stop(int signal) {
        if (pid_ <= 0) return;
        ::kill(pid_, signal);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    static inline int started_ = 0;
    pid_t pid_ = -1;
    int port_ = 0;
    std::filesystem::path log_;
};

// One keep-alive connection; reconnects when the service closes it.
class Client {
public:
    explicit Client(int port) : port_(port) {}
    ~Client() { closeSocket(); }

    /// The body of a GET of `target` answered with 200, or nothing.
    std::optional<std::string> get(const std::string& target) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (fd_ < 0 && !connectSocket()) return std::nullopt;
            const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
            if (::send(fd_, request.data(), request.size(), MSG_NOSIGNAL) != ssize_t(request.size())) {
                closeSocket();
                continue;
            }
            std::optional<std::string> body;
            bool closed = false;
            if (read(body, closed)) {
                if (closed) closeSocket();
                return body;
            }
            // The service had closed this connection before the request: once more on a new one.
            closeSocket();
            if (answeredOnThisConnection_ == 0) return std::nullopt;
            answeredOnThisConnection_ = 0;
        }
        return std::nullopt;
    }

private:
    bool connectSocket() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(std::uint16_t(port_));
        where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const timeval timeout{REQUEST_TIMEOUT_S, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        const int yes = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0) return true;
        closeSocket();
        return false;
    }
    void closeSocket() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        buffer_.clear();
    }
    // Reads one answer; false when the connection ended before any of it.
    bool read(std::optional<std::string>& body, bool& closed) {
        std::size_t headEnd;
        while ((headEnd = buffer_.find("\r\n\r\n")) == std::string::npos)
            if (!fill()) return false;
        const std::string head = buffer_.substr(0, headEnd);
        const std::size_t lengthAt = head.find("Content-Length: ");
        const std::size_t length = lengthAt == std::string::npos ? 0 : std::stoul(head.substr(lengthAt + 16));
        while (buffer_.size() < headEnd + 4 + length)
            if (!fill()) return true;  // cut short: an error
        if (head.rfind("HTTP/1.1 200", 0) == 0) body = buffer_.substr(headEnd + 4, length);
        closed = head.find("Connection: close") != std::string::npos;
        buffer_.erase(0, headEnd + 4 + length);
        ++answeredOnThisConnection_;
        return true;
    }
    bool fill() {
        char chunk[8192];
        const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
        if (got <= 0) return false;
        buffer_.append(chunk, std::size_t(got));
        return true;
    }

    int port_;
    int fd_ = -1;
    std::string buffer_;
    int answeredOnThisConnection_ = 0;
};

struct Figures {
    double perSecond = 0;
    double p50 = 0;
    double p99 = 0;
    int errors = 0;
};

// Sends `count` requests, `target(i)` for the i-th, over CONNECTIONS
// connections at once; `acknowledged(i)` is called for each answered one.
// A request counts as answered when its status is 200 and, unless
// `anyBody`, its body holds the service's empty "error".
inline Figures load(int port, int count, const std::function<std::string(int)>& target,
                    const std::function<void(int)>& acknowledged = nullptr, bool anyBody = false) {
    std::atomic<int> next = 0;
    std::atomic<int> errors = 0;
    std::vector<std::vector<double>> latencies(CONNECTIONS);
    const Clock::time_point start = Clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < CONNECTIONS; ++c) {
        threads.emplace_back([&, c] {
            Client client(port);
            for (int i; (i = next++) < count;) {
                const Clock::time_point sent = Clock::now();
                const std::optional<std::string> body = client.get(target(i));
                latencies[c].push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                if (!body || (!anyBody && body->find("\"error\":\"\"") == std::string::npos)) {
                    ++errors;
                } else if (acknowledged) {
                    acknowledged(i);
                }
            }
        });
    }
    for (std::thread& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<double> all;
    for (const auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
    std::sort(all.begin(), all.end());
    Figures f;
    f.perSecond = double(all.size()) / seconds;
    f.p50 = all.empty() ? 0 : all[all.size() / 2];
    f.p99 = all.empty() ? 0 : all[std::min(all.size() - 1, all.size() * 99 / 100)];
    f.errors = errors;
    return f;
}

}  // namespace service_bench
