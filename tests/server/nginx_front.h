#pragma once

// Debian's nginx run in the foreground with the recipe of packaging/nginx,
// for the front test and the service's benchmark: its site pointed at a
// folder of files, at given service ports and at a free port of its own.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace service::testing {

class NginxFront {
public:
    /// True when nginx is installed.
    static bool installed();
    /// True when the Brotli module is there to be loaded.
    static bool hasBrotli();
    /// Runs the recipe's precompress on `web`; true when it succeeded.
    static bool precompress(const std::filesystem::path& web);

    /// Starts nginx, its files in `folder`, serving `web` and spreading the
    /// service's requests over `servicePorts` (two, as the recipe has),
    /// with `workers` worker processes (0: one per core of the machine).
    /// error() says why when it did not come up.
    NginxFront(const std::filesystem::path& folder, const std::filesystem::path& web,
               const std::vector<int>& servicePorts, int workers = 0);
    ~NginxFront();
    NginxFront(const NginxFront&) = delete;
    NginxFront& operator=(const NginxFront&) = delete;

    const std::string& error() const { return error_; }
    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::string error_;
};

}  // namespace service::testing
