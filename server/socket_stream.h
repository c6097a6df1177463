#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

namespace service {

/// One accepted connection as httplib reads and writes it. The bytes the
/// dispatcher has already read come first, then the socket, every wait
/// bounded. Writing never waits: what the socket does not take at once is
/// kept, and the dispatcher sends it as the client reads, so a slow reader
/// costs a worker nothing.
class SocketStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    /// `fd` is a non-blocking socket the caller keeps owning. Reading stops
    /// at `readDeadline`; a single wait lasts at most `waitLimit`. `unsent`
    /// is output still owed from before, which new output goes after.
    SocketStream(int fd, std::string buffered, std::string unsent, Clock::time_point readDeadline,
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
    /// The output the socket has not taken yet.
    std::string takeUnsent();
    /// True once the peer has closed its sending side.
    bool peerClosed() const { return peerClosed_; }

private:
    /// Waits until the socket is readable, at most until the read deadline
    /// and `waitLimit`.
    bool waitToRead() const;

    int fd_;
    std::string buffered_;
    std::string unsent_;
    Clock::time_point readDeadline_;
    std::chrono::milliseconds waitLimit_;
    bool peerClosed_ = false;
};

}  // namespace service
