#pragma once

// A throwaway PostgreSQL cluster for the tests: made with Debian's
// postgresql binaries in a temporary folder, reached only through a Unix
// socket in that folder, run as an unprivileged user when the tests run as
// root, and stopped and removed at the end of the test process.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace service::testing {

class PostgresCluster {
public:
    /// The cluster of this test process, started on first use; null (with
    /// `why`) when PostgreSQL is not installed or will not start.
    static PostgresCluster* shared(std::string& why);

    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    /// The URL of a new, empty database of its own.
    std::string newDatabase();
    /// Stops the server (dropping every connection) and starts it again.
    bool restart();
    /// What psql prints for `sql` in database `url` (unaligned, one row a line).
    std::string query(const std::string& url, const std::string& sql);
    /// Sends `signal` to the server and every process of it (SIGSTOP: a
    /// database that stalls without closing a connection; SIGCONT).
    bool signalAll(int signal);

private:
    PostgresCluster() = default;
    /// Runs a program of PostgreSQL's as the cluster's user; true when it succeeded.
    bool run(const std::string& program, std::vector<std::string> args);

    std::filesystem::path bin_;
    std::filesystem::path folder_;
    std::string user_;  ///< empty: the tests' own user
    int databases_ = 0;
    bool running_ = false;
};

}  // namespace service::testing
