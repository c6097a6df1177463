#pragma once

#include <chrono>
#include <cstddef>
#include <list>
#include <mutex>

namespace service {

/// Keeps the open connections at a limit by making room for each newcomer:
/// when one too many is open, the connection that has waited longest
/// without a request in hand (idle since its last answer, or still sending
/// its head) is shut, so slow or idle clients cannot lock real ones out.
/// Connections whose request is being answered are never chosen.
class ConnectionLimit {
public:
    using Clock = std::chrono::steady_clock;
    struct Entry {
        int fd = -1;
        Clock::time_point since;  ///< opened, or last answered
        bool busy = false;        ///< a whole request is being answered
        bool shut = false;        ///< chosen to make room; closing
    };
    using Handle = std::list<Entry>::iterator;

    explicit ConnectionLimit(std::size_t most) : most_(most) {}

    /// A new connection on socket `fd`; shuts another when one too many is open.
    Handle opened(int fd);
    /// Its request head is complete / its answer is sent.
    void requestBegun(Handle connection);
    void requestEnded(Handle connection);
    /// The connection is closed (its socket still open while this runs).
    void closed(Handle connection);

    std::size_t most() const { return most_; }

private:
    std::size_t most_;
    std::mutex mutex_;
    std::list<Entry> open_;
    std::size_t live_ = 0;  // open and not shut
};

/// Raises the descriptor limit as far as allowed and gives the number of
/// connections, at most `wanted`, that fit under it beside the descriptors
/// the service needs otherwise.
std::size_t connectionsThatFit(std::size_t wanted);

}  // namespace service
