#pragma once

// The real fruitbears-service as a child process on a free loopback port,
// and plain HTTP to it. Every wait is bounded.

#include <sys/types.h>

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/net/http_client.h"

namespace service::testing {

/// How long a test waits for the service at most, in milliseconds.
inline constexpr int WAIT_LIMIT_MS = 5000;

class ServiceProcess {
public:
    /// Starts the service with `args` and --port 0 and waits for the line
    /// that tells its port. port() is 0 when it did not come up. A
    /// `fileLimit` above 0 caps its open descriptors (soft and hard limit),
    /// a `fileSizeLimit` above 0 the size of the files it writes (a full disk).
    explicit ServiceProcess(std::vector<std::string> args, int fileLimit = 0, long fileSizeLimit = 0);
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    int port() const { return port_; }
    /// "127.0.0.1:PORT"
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return "http://" + host() + path; }

    /// A blocking GET of `path` with short timeouts.
    engine::HttpResponse get(const std::string& path) const;
    /// The body of a GET of `path` as JSON (null when it is not JSON).
    nlohmann::json getJson(const std::string& path) const;
    /// Sends `request` as it is over a plain socket (closing the sending
    /// side after it when `halfClose`) and returns what came back until the
    /// service closed the connection.
    std::string sendRaw(const std::string& request, bool halfClose = false) const;
    /// A connection to the service that sends nothing; -1 when it failed.
    int connectIdle() const;
    /// The processor time the service has used so far, in seconds.
    double cpuSeconds() const;

    /// Waits (a bounded time) for a printed line that holds `part`.
    bool awaitLine(const std::string& part);
    /// The lines the service printed so far.
    const std::vector<std::string>& log();
    /// Sends `signal`, waits for the exit and returns the exit code (-1 when
    /// it had to be killed or died of a signal).
    int stop(int signal = SIGTERM);

private:
    /// Reads what the service printed, waiting at most `waitMs` for more.
    bool readOutput(int waitMs);

    pid_t pid_ = -1;
    int output_ = -1;
    int port_ = 0;
    std::string pending_;
    std::vector<std::string> lines_;
};

/// A port on 127.0.0.1 where nothing listens.
int unusedPort();

/// Sends `request` as it is to 127.0.0.1:`port` over a plain socket
/// (closing the sending side after it when `halfClose`) and returns what
/// came back until the other side closed the connection.
std::string sendRawTo(int port, const std::string& request, bool halfClose = false);

/// The value of header `name` in the first answer of raw `reply`, or "(none)".
std::string headerOf(const std::string& reply, const std::string& name);

/// The start-up arguments for the store `db` and, when given, a config
/// written into `folder`.
std::vector<std::string> serviceArgs(const std::string& db, const std::filesystem::path& folder,
                                     const nlohmann::json& config = nullptr);

/// The same with an SQLite store in `folder`.
std::vector<std::string> serviceArgs(const std::filesystem::path& folder, const nlohmann::json& config = nullptr);

/// Everything in the store `db`, as the service's --export writes it.
nlohmann::json storedData(const std::string& db);

}  // namespace service::testing
