#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

struct Reply {
    int status = 200;
    std::string body;
    /// When given, sent instead of the status and body, exactly as it
    /// stands (head and all): a redirect, a cut answer, one of no length.
    std::string raw;
};

/// A tiny HTTP/1.1 server on 127.0.0.1 with its own thread, for the client
/// tests. `route` maps a request path to a reply; no reply leaves the
/// connection open and unanswered (a server that never answers).
class LocalHttpServer {
public:
    using Route = std::function<std::optional<Reply>(const std::string& path)>;

    explicit LocalHttpServer(Route route);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string url(const std::string& path) const;
    /// How many requests have come in so far, answered or not.
    int requestsSeen() const { return requestsSeen_; }
    /// The request line and headers of the latest request.
    std::string lastHead() const {
        std::lock_guard<std::mutex> lock(headMutex_);
        return lastHead_;
    }

private:
    void serve();
    void answer(int client);

    Route route_;
    int listener_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    int port_ = 0;
    std::vector<int> unanswered_;
    std::atomic<int> requestsSeen_ = 0;
    mutable std::mutex headMutex_;
    std::string lastHead_;
    std::thread thread_;
};

/// A port on 127.0.0.1 where nothing listens.
int closedPort();

}  // namespace engine::testing
