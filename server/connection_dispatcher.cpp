/*
 * Serves many connections with one epoll thread and a fixed set of workers. A connection is moved,
 * never shared: from `watched_` to `work_` when its head is complete, to a worker that answers it,
 * then through `returned_` back to `watched_`. The mutex guards the two queues, `closedByWorkers_`
 * and `stopping_`; `watched_` and `open_` belong to the dispatcher thread and need no lock while
 * it runs. Workers write to `wakeFd_` so that epoll_wait returns and picks up what they hand back.
 * listen() has to succeed before start(), since the dispatcher loop uses the descriptors it opens.
 */
#include "server/connection_dispatcher.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "server/log_line.h"

namespace service {

namespace {

using Clock = Connection::Clock;

// Descriptors kept free of connections: the listener, epoll, the log and
// the store's (an SQLite connection holds three, and the store keeps up to
// MOST_STORE_CONNECTIONS).
constexpr std::size_t RESERVED_DESCRIPTORS = 128;
// How long a closed connection is read and dropped, so unread bytes do not
// turn the answer just sent into a reset.
constexpr auto DRAIN_LIMIT = std::chrono::seconds(2);
constexpr int EVENTS_AT_ONCE = 256;

// The descriptor limit raised as far as allowed; the connection limit made
// to fit under it.
std::size_t connectionsThatFit(std::size_t wanted) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return wanted;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, wanted + RESERVED_DESCRIPTORS);
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    // With 1024 wanted, a soft limit of 1024 and a hard one of 4096, the limit becomes 1152 and
    // all 1024 fit. If both are 200, the reserve would take most of them, so half, 100, go to
    // connections.
    const std::size_t fit =
        limit.rlim_cur > RESERVED_DESCRIPTORS * 2 ? limit.rlim_cur - RESERVED_DESCRIPTORS : limit.rlim_cur / 2;
    return std::max<std::size_t>(1, std::min(wanted, fit));
}

}  // namespace

std::size_t headEnd(const std::string& bytes) {
    // Each line feed is tested for an empty line right after it. In "GET / HTTP/1.1\r\n\r\n" the
    // first one is at 15 and the empty line takes 16 and 17, so the result is 18, where the next
    // request would start.
    for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1)) {
        if (at + 1 < bytes.size() && bytes[at + 1] == '\n') return at + 2;
        if (at + 2 < bytes.size() && bytes[at + 1] == '\r' && bytes[at + 2] == '\n') return at + 3;
    }
    return std::string::npos;
}

ConnectionDispatcher::ConnectionDispatcher(ConnectionLimits limits, Serve serve)
    : limits_(limits), serve_(std::move(serve)) {
    limits_.maxConnections = connectionsThatFit(limits_.maxConnections);
}

ConnectionDispatcher::~ConnectionDispatcher() {
    // The threads use `epoll_` and `wakeFd_` until they are joined, so stop() has to come before
    // the descriptors are closed.
    stop();
    for (const auto& [fd, connection] : watched_) ::close(fd);
    for (int fd : {listener_, epoll_, wakeFd_, spareFd_})
        if (fd >= 0) ::close(fd);
}

bool ConnectionDispatcher::listen(const std::string& address, int port, std::string& error) {
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1) {
        error = "not an IPv4 address: " + address;
        return false;
    }
    // Non-blocking, because acceptAll() accepts until the call reports that nothing is waiting.
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int yes = 1;
    if (listener_ >= 0) ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 ||
        ::listen(listener_, SOMAXCONN) != 0) {
        error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + std::strerror(errno);
        return false;
    }
    // Asks for the bound address again, since port 0 lets the system choose the port.
    socklen_t length = sizeof where;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&where), &length);
    port_ = ntohs(where.sin_port);
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // Held only to be given up when descriptors run out; see refuseWithSpareDescriptor().
    spareFd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (epoll_ < 0 || wakeFd_ < 0) {
        error = std::string("cannot watch connections: ") + std::strerror(errno);
        return false;
    }
    epoll_event wakeEvent{EPOLLIN, {.fd = wakeFd_}};
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wakeFd_, &wakeEvent);
    watch(listener_, true);
    return true;
}

void ConnectionDispatcher::start() {
    dispatcher_ = std::thread([this] { dispatchLoop(); });
    for (int i = 0; i < limits_.workers; ++i) workers_.emplace_back([this] { workerLoop(); });
}

void ConnectionDispatcher::stop() {
    {
        // Set under the mutex, so a worker that has just found no work cannot miss the
        // notification and sleep on.
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
    }
    wake();
    workReady_.notify_all();
    if (dispatcher_.joinable()) dispatcher_.join();
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
    // Every thread is joined by now, so the queues are read without the lock. Connections still
    // queued are closed unanswered.
    for (Connection& c : work_) ::close(c.fd);
    for (Connection& c : returned_) ::close(c.fd);
    work_.clear();
    returned_.clear();
}

void ConnectionDispatcher::wake() {
    const std::uint64_t one = 1;
    // A failed write means the counter is full: the dispatcher wakes anyway.
    if (wakeFd_ >= 0 && ::write(wakeFd_, &one, sizeof one) < 0) return;
}

void ConnectionDispatcher::watch(int fd, bool on, std::uint32_t events) {
    // The flag lets callers ask for the same state twice without adding or removing the listener
    // twice.
    if (fd == listener_) {
        if (listenerWatched_ == on) return;
        listenerWatched_ = on;
    }
    epoll_event event{events, {.fd = fd}};
    ::epoll_ctl(epoll_, on ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, fd, &event);
}

void ConnectionDispatcher::watchFor(const Connection& c) {
    watch(c.fd, true, c.state == Connection::State::Writing ? EPOLLOUT : EPOLLIN);
}

void ConnectionDispatcher::dispatchLoop() {
    epoll_event events[EVENTS_AT_ONCE];
    while (true) {
        // The 500 ms limit lets closeExpired() run when nothing happens, so a timeout may be
        // noticed about half a second late. A failed wait gives -1, and the event loop below is
        // skipped.
        const int ready = ::epoll_wait(epoll_, events, EVENTS_AT_ONCE, 500);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) break;
        }
        for (int i = 0; i < ready; ++i) {
            const int fd = events[i].data.fd;
            if (fd == listener_) {
                acceptAll();
            } else if (fd == wakeFd_) {
                std::uint64_t count;
                // Reading resets the counter; otherwise the descriptor would stay ready and the
                // loop would spin.
                if (::read(wakeFd_, &count, sizeof count) < 0) continue;  // already read: nothing to do
            } else if (const auto found = watched_.find(fd); found != watched_.end()) {
                if (found->second.state == Connection::State::Writing) {
                    writeTo(found->second);
                } else {
                    readFrom(found->second);
                }
            }
        }
        takeReturned();
        closeExpired();
        if (!listenerWatched_ && open_ < limits_.maxConnections) watch(listener_, true);
    }
    for (const auto& [fd, connection] : watched_) ::close(fd);
    watched_.clear();
}

void ConnectionDispatcher::acceptAll() {
    while (true) {
        // `open_` also counts connections queued or at workers, which `watched_` does not hold. If
        // none of the watched ones may be closed, newcomers wait in the listen backlog.
        if (open_ >= limits_.maxConnections && !closeLongestIdle()) {
            watch(listener_, false);  // watched again once a connection closes
            return;
        }
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if ((errno == EMFILE || errno == ENFILE) && refuseWithSpareDescriptor()) continue;
            return;  // EAGAIN: nothing more; anything else: tried again at the next wake-up
        }
        // An accepted connection ends the shortage, so the next one is logged again, once.
        refusalReported_ = false;
        const int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        watched_[fd] = Connection{fd, Connection::State::Waiting, {}, Clock::now()};
        watch(fd, true);
        ++open_;
    }
}

bool ConnectionDispatcher::refuseWithSpareDescriptor() {
    // Closing the spare frees one descriptor, just enough to accept the waiting client and close
    // it. The spare is then reopened for the next time. True tells acceptAll() to go on with the
    // backlog.
    if (spareFd_ < 0) return false;
    ::close(spareFd_);
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) ::close(fd);
    spareFd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (!refusalReported_) {
        printLine("http: out of file descriptors, refusing new connections");
        refusalReported_ = true;
    }
    return fd >= 0;
}

bool ConnectionDispatcher::closeLongestIdle() {
    // Connections being closed go first, then the one idle longest; one
    // sending its head or taking its answer is kept.
    const auto rank = [](const Connection& c) {
        // False sorts before true, so a draining connection beats all others, and among equals the
        // earliest `since` wins.
        return std::make_pair(c.state != Connection::State::Draining, c.since);
    };
    auto longest = watched_.end();
    for (auto it = watched_.begin(); it != watched_.end(); ++it) {
        const Connection::State state = it->second.state;
        if (state == Connection::State::Reading || state == Connection::State::Writing) continue;
        if (longest == watched_.end() || rank(it->second) < rank(longest->second)) longest = it;
    }
    if (longest == watched_.end()) return false;
    close(longest->first);
    return true;
}

// Reads until the socket is empty, then hands the connection on, closes it or leaves it watched.
// `c` refers into `watched_` and is gone after handToWorker() or close(), so those calls come
// last.
void ConnectionDispatcher::readFrom(Connection& c) {
    char chunk[4096];
    while (true) {
        const ssize_t got = ::recv(c.fd, chunk, sizeof chunk, 0);
        if (got > 0) {
            if (c.state == Connection::State::Draining) continue;
            if (c.state == Connection::State::Waiting) {
                // The time is set at the first byte only, so a client sending its head in small
                // pieces cannot extend the request timeout.
                c.state = Connection::State::Reading;
                c.since = Clock::now();
            }
            c.buffered.append(chunk, std::size_t(got));
            if (c.buffered.size() > limits_.maxHeadBytes) break;  // answered as too large
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        c.peerClosed = true;  // the end of what it sends, or a reset
        break;
    }
    // An oversized head counts as complete so that a worker can answer it. A complete head is also
    // handed over when the peer has finished sending; the worker then does not keep the connection
    // open.
    const bool complete = c.buffered.size() > limits_.maxHeadBytes || headComplete(c.buffered);
    if (c.state != Connection::State::Draining && complete) {
        handToWorker(c.fd);
    } else if (c.peerClosed) {
        close(c.fd);
    }
}

void ConnectionDispatcher::writeTo(Connection& c) {
    while (!c.unsent.empty()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
        // could end the process.
        const ssize_t put = ::send(c.fd, c.unsent.data(), c.unsent.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (put > 0) {
            c.unsent.erase(0, std::size_t(put));
            // Every bit of progress restarts the stall timeout, so a slow but steady reader is
            // kept.
            c.since = Clock::now();
        } else if (put < 0 && errno == EINTR) {
            continue;
        } else if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        } else {
            close(c.fd);
            return;
        }
    }
    if (c.closeAfterWrite || c.peerClosed) {
        ::shutdown(c.fd, SHUT_WR);
        c.state = Connection::State::Draining;
    } else {
        c.state = c.buffered.empty() ? Connection::State::Waiting : Connection::State::Reading;
    }
    c.since = Clock::now();
    const int fd = c.fd;
    // watch() only adds or removes, so changing from writable to readable takes both calls.
    watch(fd, false);
    watchFor(c);
    // The next request may have arrived whole with the last one; epoll would not report bytes
    // already read into `buffered`.
    if (c.state != Connection::State::Draining && headComplete(c.buffered)) handToWorker(fd);
}

void ConnectionDispatcher::handToWorker(int fd) {
    const auto found = watched_.find(fd);
    // Unwatched before it is queued, so the dispatcher and a worker never read the same socket at
    // once. `open_` stays as it is, because the connection is still open.
    watch(fd, false);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        work_.push_back(std::move(found->second));
    }
    watched_.erase(found);
    workReady_.notify_one();
}

void ConnectionDispatcher::takeReturned() {
    std::deque<Connection> back;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        back.swap(returned_);
        // Workers only count what they closed; `open_` itself is changed here, on the dispatcher
        // thread.
        open_ -= closedByWorkers_;
        closedByWorkers_ = 0;
    }
    for (Connection& c : back) {
        const int fd = c.fd;
        watchFor(c);
        // Worked out before the move empties `c`. An unsent answer has to go out first, so in the
        // Writing state writeTo() looks for the next head later.
        const bool nextHead =
            c.state != Connection::State::Draining && c.state != Connection::State::Writing && headComplete(c.buffered);
        watched_[fd] = std::move(c);
        // Bytes of the next request may already be here.
        if (nextHead) handToWorker(fd);
    }
}

void ConnectionDispatcher::closeExpired() {
    const auto now = Clock::now();
    // Collected first, because close() erases from the map being walked.
    std::vector<int> expired;
    for (const auto& [fd, c] : watched_) {
        const auto limit = c.state == Connection::State::Waiting   ? limits_.idleTimeout
                           : c.state == Connection::State::Reading ? limits_.requestTimeout
                           : c.state == Connection::State::Writing ? limits_.writeStall
                                                                   : std::chrono::milliseconds(DRAIN_LIMIT);
        if (now - c.since > limit) expired.push_back(fd);
    }
    for (int fd : expired) close(fd);
}

void ConnectionDispatcher::close(int fd) {
    // Removed from epoll while the descriptor is still open, since afterwards its number may
    // belong to another file.
    watch(fd, false);
    ::close(fd);
    watched_.erase(fd);
    --open_;
}

void ConnectionDispatcher::workerLoop() {
    while (true) {
        Connection c;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            workReady_.wait(lock, [this] { return stopping_ || !work_.empty(); });
            if (stopping_) return;
            c = std::move(work_.front());
            work_.pop_front();
        }
        // Runs without the lock, so a slow answer holds up neither the dispatcher nor other
        // workers.
        const bool keepOpen = serve_(c) && !c.peerClosed;
        // What the socket did not take is left to the dispatcher, and `closeAfterWrite` carries
        // the decision until it is sent.
        if (!c.unsent.empty()) {
            c.state = Connection::State::Writing;
            c.closeAfterWrite = !keepOpen;
        } else if (keepOpen) {
            c.state = c.buffered.empty() ? Connection::State::Waiting : Connection::State::Reading;
        } else {
            ::shutdown(c.fd, SHUT_WR);
            c.state = Connection::State::Draining;
        }
        c.since = Clock::now();
        finish(std::move(c));
    }
}

void ConnectionDispatcher::finish(Connection c) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A draining connection whose peer has closed has nothing left to wait for, so it skips
        // the trip back and is only counted.
        if (stopping_ || (c.state == Connection::State::Draining && c.peerClosed)) {
            ::close(c.fd);
            ++closedByWorkers_;
        } else {
            returned_.push_back(std::move(c));
        }
    }
    wake();
}

}  // namespace service
