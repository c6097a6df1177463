/*
 * Keeps the number of open connections near a limit by shutting the one idle longest when a
 * newcomer exceeds it. opened() gives a handle into `open_`, which the request calls use to mark
 * the connection busy or idle and closed() uses up. `live_` counts the entries not yet shut, and
 * one mutex guards it all.
 */
#include "server/connection_limit.h"

#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>

namespace service {

namespace {

// Descriptors kept free of connections: the listener, epoll, the log, the
// web folder's open files and the store's (an SQLite connection holds three).
constexpr std::size_t RESERVED_DESCRIPTORS = 128;

}  // namespace

ConnectionLimit::Handle ConnectionLimit::opened(int fd) {
    std::lock_guard<std::mutex> lock(mutex_);
    open_.push_back({fd, Clock::now(), false, false});
    ++live_;
    if (live_ > most_) {
        auto oldest = open_.end();
        // The newcomer, last in the list, is left out. If all others are busy or shut, none is
        // closed and the count stays above `most_`.
        for (auto it = open_.begin(); it != std::prev(open_.end()); ++it)
            if (!it->busy && !it->shut && (oldest == open_.end() || it->since < oldest->since)) oldest = it;
        if (oldest != open_.end()) {
            // The library notices the shut socket and closes the connection.
            ::shutdown(oldest->fd, SHUT_RDWR);
            oldest->shut = true;
            --live_;
        }
    }
    return std::prev(open_.end());
}

void ConnectionLimit::requestBegun(Handle connection) {
    std::lock_guard<std::mutex> lock(mutex_);
    connection->busy = true;
}

void ConnectionLimit::requestEnded(Handle connection) {
    std::lock_guard<std::mutex> lock(mutex_);
    connection->busy = false;
    connection->since = Clock::now();
}

void ConnectionLimit::closed(Handle connection) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A shut connection left the count in opened(), so it must not be subtracted twice.
    if (!connection->shut) --live_;
    open_.erase(connection);
}

std::size_t connectionsThatFit(std::size_t wanted) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return wanted;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, wanted + RESERVED_DESCRIPTORS);
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    // A limit of 1000 leaves 872 for connections; at 256 or less, half is used.
    const std::size_t fit =
        limit.rlim_cur > RESERVED_DESCRIPTORS * 2 ? limit.rlim_cur - RESERVED_DESCRIPTORS : limit.rlim_cur / 2;
    return std::max<std::size_t>(1, std::min(wanted, fit));
}

}  // namespace service
