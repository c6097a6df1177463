#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

namespace service {

/// One accepted connection as httplib reads and writes it. The bytes the
/// dispatcher has already read come first, then the socket; every wait on
/// the socket is bounded, so a slow client costs a worker a bounded time.
class SocketStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    /// `fd` is a non-blocking socket the caller keeps owning. Reading stops
    /// at `readDeadline`, writing at `writeDeadline`; a single wait lasts at
    /// most `waitLimit`.
    SocketStream(int fd, std::string buffered, Clock::time_point readDeadline, Clock::time_point writeDeadline,
                 std::chrono::milliseconds waitLimit);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return fd_; }

    /// The bytes read but not yet consumed (the start of a pipelined request).
    const std::string& unread() const { return buffered_; }
    std::string takeUnread();
    /// True once the peer has closed its sending side.
    bool peerClosed() const { return peerClosed_; }

private:
    /// Waits for `events` on the socket until `deadline` (and `waitLimit`).
    bool waitFor(short events, Clock::time_point deadline) const;

    int fd_;
    std::string buffered_;
    Clock::time_point readDeadline_;
    Clock::time_point writeDeadline_;
    std::chrono::milliseconds waitLimit_;
    bool peerClosed_ = false;
};

}  // namespace service
