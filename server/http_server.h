#pragma once

#include <signal.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

namespace service {

/// An answer as the HTTP layer sends it.
struct HttpAnswer {
    int status = 200;
    std::string body;  ///< JSON text
};

/// A small single-threaded HTTP/1.1 server: one request per connection,
/// answered with JSON and closed. Logs one line per request to stdout.
class HttpServer {
public:
    /// Called for every well-formed GET with its target ("/api/x?a=1").
    using Handler = std::function<HttpAnswer(const std::string& target)>;

    explicit HttpServer(Handler handler);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Binds to `address` (an IPv4 address) and `port` (0: any free port).
    /// False with `error` when that fails.
    bool listen(const std::string& address, int port, std::string& error);
    /// The port listened on.
    int port() const { return port_; }

    /// Serves until `stop` is set by a signal handler. The signals that set
    /// it must be blocked by the caller; they are let through only while
    /// the server waits (`waitMask`), so none is missed.
    void serve(const volatile std::sig_atomic_t& stop, const sigset_t& waitMask);

private:
    // A connection reads its request, writes the answer, then reads and
    // drops whatever else the peer sends until it closes, so that unread
    // bytes never turn the answer into a reset.
    enum class Phase { Reading, Writing, Draining };
    struct Connection {
        int fd = -1;
        Phase phase = Phase::Reading;
        std::string in;
        std::string out;
        std::size_t sent = 0;
        std::chrono::steady_clock::time_point since;
    };

    void accept();
    /// Moves the connection on as far as it can; false when it is done.
    bool advance(Connection& connection);
    bool read(Connection& connection);
    bool write(Connection& connection);
    bool drain(Connection& connection);
    void answerRequest(Connection& connection);
    void answer(Connection& connection, const std::string& method, const std::string& target, HttpAnswer reply);

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::vector<Connection> connections_;
};

}  // namespace service
