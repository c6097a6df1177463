#pragma once

#include <sys/epoll.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace service {

/// How many connections and how long a wait the server allows.
struct ConnectionLimits {
    std::size_t maxConnections = 1024;                ///< lowered to fit the descriptor limit
    int workers = 16;                                 ///< threads answering requests
    std::size_t maxHeadBytes = 16384;                 ///< request line and headers together
    std::chrono::milliseconds idleTimeout{10000};     ///< waiting for a request
    std::chrono::milliseconds requestTimeout{10000};  ///< a request, from its first byte to its answer
    std::chrono::milliseconds ioTimeout{5000};        ///< one read or write that makes no progress
    std::chrono::milliseconds writeStall{30000};      ///< an answer the client takes nothing of
};

/// A client connection and what it has sent that is not answered yet.
struct Connection {
    using Clock = std::chrono::steady_clock;
    /// Waiting for a request, reading its head, sending an answer the
    /// socket did not take at once, or closing.
    enum class State { Waiting, Reading, Writing, Draining };

    int fd = -1;
    State state = State::Waiting;
    std::string buffered;
    Clock::time_point since;  ///< when the current state began (Writing: the last progress)
    bool peerClosed = false;
    int answered = 0;              ///< requests answered on it so far
    std::string unsent;            ///< the answer still to send
    bool closeAfterWrite = false;  ///< closed once `unsent` is sent
};

/// Where the first request head in `bytes` ends (after its empty line, CRLF
/// or bare LF), or npos when it is not all there.
std::size_t headEnd(const std::string& bytes);
inline bool headComplete(const std::string& bytes) { return headEnd(bytes) != std::string::npos; }

/// Accepts connections and watches them with epoll while they are idle,
/// sending their head or slowly taking their answer, so idle and slow
/// clients cost a descriptor and no thread; a connection whose head is
/// complete goes to a worker thread.
/// At the connection limit the longest idle connection is closed for the
/// newcomer; when descriptors run out anyway a spare one refuses the
/// newcomer at once instead of leaving the listener ready forever.
class ConnectionDispatcher {
public:
    /// Answers what is buffered on the connection (on a worker thread),
    /// leaving in `unsent` what the socket did not take; true when the
    /// connection stays open for another request.
    using Serve = std::function<bool(Connection&)>;

    ConnectionDispatcher(ConnectionLimits limits, Serve serve);
    ~ConnectionDispatcher();
    ConnectionDispatcher(const ConnectionDispatcher&) = delete;
    ConnectionDispatcher& operator=(const ConnectionDispatcher&) = delete;

    /// Binds `address` (IPv4) and `port` (0: any free port); false with `error`.
    bool listen(const std::string& address, int port, std::string& error);
    int port() const { return port_; }
    const ConnectionLimits& limits() const { return limits_; }

    /// Starts the dispatcher and worker threads.
    void start();
    /// Stops accepting, lets the workers finish the requests they hold and
    /// joins every thread.
    void stop();

private:
    void dispatchLoop();
    void workerLoop();
    void acceptAll();
    bool refuseWithSpareDescriptor();
    bool closeLongestIdle();
    void readFrom(Connection& connection);
    void writeTo(Connection& connection);
    /// Watches the connection for what its state waits on.
    void watchFor(const Connection& connection);
    void handToWorker(int fd);
    void takeReturned();
    void closeExpired();
    void watch(int fd, bool on, std::uint32_t events = EPOLLIN);
    void close(int fd);
    void finish(Connection connection);
    void wake();

    ConnectionLimits limits_;
    Serve serve_;
    int listener_ = -1;
    int port_ = 0;
    int epoll_ = -1;
    int wakeFd_ = -1;
    int spareFd_ = -1;
    bool listenerWatched_ = false;
    bool refusalReported_ = false;

    // Owned by the dispatcher thread: the connections it watches.
    std::unordered_map<int, Connection> watched_;
    std::size_t open_ = 0;  // watched, queued and at workers

    std::mutex mutex_;
    std::condition_variable workReady_;
    std::deque<Connection> work_;      // heads waiting for a worker
    std::deque<Connection> returned_;  // from the workers, to watch again
    std::size_t closedByWorkers_ = 0;
    bool stopping_ = false;

    std::thread dispatcher_;
    std::vector<std::thread> workers_;
};

}  // namespace service
