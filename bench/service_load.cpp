// The load benchmark of fruitbears-service: 10 000 mixed requests (init of a
// new installation, data of a stored one, analytics ping) at 64 concurrent
// keep-alive connections on 127.0.0.1, with 1 000 and with 100 000
// installations stored beforehand, side by side in one run; then pings
// alone, and a kill -9 in the middle of a ping load followed by a restart on
// the same store. Every request loop is bounded in count and time.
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
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int REQUESTS = 10000;
constexpr int CONNECTIONS = 64;
constexpr auto START_LIMIT = std::chrono::seconds(120);  // importing 100 000 installations included
constexpr int REQUEST_TIMEOUT_S = 10;
// The JSON store of before answered 31 pings a second under this load.
constexpr double EARLIER_PINGS_PER_SECOND = 31;

struct Settings {
    std::string program;
    std::string db;  // empty: an SQLite file per run in a temporary folder
    std::vector<int> sizes = {1000, 100000};
};

// The service as a child process, its output in a log file.
class Service {
public:
    Service(const Settings& settings, const std::filesystem::path& folder, const std::string& db,
            const std::vector<std::string>& extra) {
        log_ = folder / ("service-" + std::to_string(++started_) + ".log");
        std::vector<std::string> args = {settings.program, "--db", db, "--port", "0"};
        args.insert(args.end(), extra.begin(), extra.end());
        const int out = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        pid_ = fruitbears::testing::startChild(std::move(args), {.output = out});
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
Figures load(int port, int count, const std::function<std::string(int)>& target,
             const std::function<void(int)>& acknowledged = nullptr) {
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
                if (!body || body->find("\"error\":\"\"") == std::string::npos) {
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

std::string pingTarget(const std::string& uid) {
    return "/cgi-bin/zjump.pl?DATA1=analytics&DATA2=P_KT_GAME1&UID=" + uid;
}

// A data file of the earlier store with `size` installations, for --import.
std::filesystem::path seedFile(const std::filesystem::path& folder, int size) {
    nlohmann::json installations = nlohmann::json::array();
    for (int q = 1; q <= size; ++q)
        installations.push_back({{"q", q},
                                 {"uid", 1000 + q},
                                 {"deviceId", "seed-" + std::to_string(q)},
                                 {"appId", "280"},
                                 {"hashSeed", 100000 + q},
                                 // as their data requests report it: a returning player's launch reads only
                                 {"model", "PC"},
                                 {"locale", "en"}});
    const std::filesystem::path file = folder / ("seed-" + std::to_string(size) + ".json");
    std::ofstream(file) << nlohmann::json{{"nextQ", size + 1}, {"installations", installations}}.dump();
    return file;
}

void printRow(const std::string& what, int size, const Figures& f) {
    std::printf("%-14s %12d %10.0f %9.2f %9.2f %7d\n", what.c_str(), size, f.perSecond, f.p50, f.p99, f.errors);
}

std::optional<Settings> parse(int argc, char** argv) {
    Settings s;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--program") {
            s.program = argv[i + 1];
        } else if (name == "--db") {
            s.db = argv[i + 1];
        } else if (name == "--sizes") {
            s.sizes.clear();
            for (std::string list = argv[i + 1]; !list.empty();) {
                s.sizes.push_back(std::atoi(list.c_str()));
                const std::size_t comma = list.find(',');
                list = comma == std::string::npos ? "" : list.substr(comma + 1);
            }
        } else {
            return std::nullopt;
        }
    }
    if (s.program.empty() || (argc - 1) % 2 != 0) return std::nullopt;
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Settings> settings = parse(argc, argv);
    if (!settings) {
        std::cerr << "usage: service_load --program PATH [--db FILE|postgresql://...] [--sizes 1000,100000]\n"
                     "  a --db of PostgreSQL must be an empty database and takes a single size\n";
        return 2;
    }
    char pattern[] = "/tmp/fruitbears-load-XXXXXX";
    if (!::mkdtemp(pattern)) return 1;
    const std::filesystem::path folder = pattern;
    const auto dbFor = [&](int size) {
        return settings->db.empty() ? (folder / ("service-" + std::to_string(size) + ".db")).string() : settings->db;
    };

    std::printf("%-14s %12s %10s %9s %9s %7s\n", "load", "installations", "requests/s", "p50 ms", "p99 ms", "errors");
    std::vector<std::pair<int, Figures>> mixed;
    Figures pings;
    for (int size : settings->sizes) {
        Service service(*settings, folder, dbFor(size), {"--import", seedFile(folder, size).string()});
        if (service.port() == 0) {
            std::cerr << "service_load: the service did not start; see " << folder << "\n";
            return 1;
        }
        const std::string tag = std::to_string(size);
        const Figures f = load(service.port(), REQUESTS, [&](int i) {
            switch (i % 3) {
                case 0: return "/api/init/load-" + tag + "-" + std::to_string(i) + "/280?model=PC&locale=en";
                case 1: return "/api/init/" + std::to_string(1 + (i * 7919) % size) + "?model=PC&locale=en";
                default: return pingTarget("880" + std::to_string(1000 + i % size));
            }
        });
        printRow("init+data+ping", size, f);
        mixed.emplace_back(size, f);
        if (size == settings->sizes.front()) {
            pings = load(service.port(), REQUESTS, [](int i) { return pingTarget("880" + std::to_string(i)); });
            printRow("ping", size, pings);
        }
    }
    if (mixed.size() == 2)
        std::printf("throughput with %d installations / with %d: %.2f (target at least 0.8)\n", mixed[1].first,
                    mixed[0].first, mixed[1].second.perSecond / mixed[0].second.perSecond);
    std::printf("pings: %.0f a second, %.0f times the JSON store's %.0f (target at least 20)\n", pings.perSecond,
                pings.perSecond / EARLIER_PINGS_PER_SECOND, EARLIER_PINGS_PER_SECOND);

    // kill -9 in the middle of a ping load, then a restart on the same store.
    const std::string db = dbFor(settings->sizes.front());
    std::mutex lock;
    std::set<std::string> acknowledged;
    std::atomic<bool> killed = false;
    {
        Service service(*settings, folder, db, {});
        std::thread killer([&] {
            while (!killed) {
                {
                    std::lock_guard<std::mutex> held(lock);
                    if (acknowledged.size() >= REQUESTS / 2) break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            service.stop(SIGKILL);
            killed = true;
        });
        load(
            service.port(), REQUESTS, [](int i) { return pingTarget("880kill-" + std::to_string(i)); },
            [&](int i) {
                std::lock_guard<std::mutex> held(lock);
                acknowledged.insert("880kill-" + std::to_string(i));
            });
        killed = true;
        killer.join();
    }
    Service restarted(*settings, folder, db, {});
    const bool restartedOk = restarted.port() != 0;
    restarted.stop(SIGTERM);
    const std::filesystem::path exported = folder / "export.json";
    int found = 0;
    {
        // Ends by itself once the file is written.
        Service exporter(*settings, folder, db, {"--export", exported.string()});
    }
    std::ifstream in(exported);
    const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    if (data.is_object())
        for (const nlohmann::json& ping : data.value("pings", nlohmann::json::array()))
            found += int(acknowledged.count(ping.value("uid", "")));
    std::printf("kill -9 under load: %zu pings acknowledged, %d of them found after a restart on the same store (%s)\n",
                acknowledged.size(), found, restartedOk ? "restarted" : "did NOT restart");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return restartedOk && found == int(acknowledged.size()) ? 0 : 1;
}
