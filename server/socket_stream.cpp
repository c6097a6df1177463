/*
 * Gives httplib a stream over a non-blocking socket. Reads empty buffered_ first and then refill
 * it from the socket, waiting in poll() when nothing is there. Writes go to the socket until it is
 * full, and the rest gathers in unsent_. Afterwards the owner of the descriptor collects both
 * leftovers with takeUnread() and takeUnsent().
 */
#include "server/socket_stream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace service {

namespace {

void addressOf(const sockaddr_storage& where, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = "";
    if (where.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(where);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (where.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(where);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    // For any other address family the text is empty and `port` keeps its value.
    ip = text;
}

}  // namespace

SocketStream::SocketStream(int fd, std::string buffered, std::string unsent, Clock::time_point readDeadline,
                           std::chrono::milliseconds waitLimit)
    : fd_(fd),
      buffered_(std::move(buffered)),
      unsent_(std::move(unsent)),
      readDeadline_(readDeadline),
      waitLimit_(waitLimit) {}

bool SocketStream::waitToRead() const {
    while (true) {
        // Worked out anew in each round, so a wait cut short by a signal does not push the
        // deadline back. Less than a millisecond left rounds down to 0 and counts as passed.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(readDeadline_ - Clock::now());
        if (left.count() <= 0) return false;
        pollfd watched{fd_, POLLIN, 0};
        const int ready = ::poll(&watched, 1, int(std::min(left, waitLimit_).count()));
        // A closed or broken connection wakes poll() too; the recv() that follows tells which it
        // is.
        if (ready > 0) return true;
        // A single wait as long as the limit means the peer is too slow.
        if (ready == 0 || errno != EINTR) return false;
    }
}

bool SocketStream::is_readable() const { return !buffered_.empty() || waitToRead(); }

// write() takes everything it is given, so there is nothing to wait for.
bool SocketStream::is_writable() const { return true; }

ssize_t SocketStream::read(char* ptr, size_t size) {
    if (!buffered_.empty()) {
        const std::size_t n = std::min(size, buffered_.size());
        std::memcpy(ptr, buffered_.data(), n);
        buffered_.erase(0, n);
        return ssize_t(n);
    }
    // Tested after the buffer, so bytes that came before the close are still handed out.
    if (peerClosed_) return 0;
    while (true) {
        char chunk[4096];
        const ssize_t got = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
        if (got > 0) {
            buffered_.assign(chunk, std::size_t(got));
            // Goes one level deep only, as buffered_ now holds something. What does not fit into
            // `size` stays there for the next call.
            return read(ptr, size);
        }
        if (got == 0) {
            peerClosed_ = true;
            return 0;
        }
        if (errno == EINTR) continue;
        // An empty socket is waited for and tried again. Running out of time gives -1, which keeps
        // it apart from the 0 of a peer that has closed.
        if ((errno != EAGAIN && errno != EWOULDBLOCK) || !waitToRead()) return -1;
    }
}

ssize_t SocketStream::write(const char* ptr, size_t size) {
    std::size_t sent = 0;
    // Once something is waiting in unsent_, new output must queue behind it, or the bytes would
    // reach the client out of order.
    while (unsent_.empty() && sent < size) {
        const ssize_t put = ::send(fd_, ptr + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (put > 0) {
            sent += std::size_t(put);
        } else if (put < 0 && errno == EINTR) {
            continue;
        } else if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            return -1;
        }
    }
    // If the socket takes 600 of 1000 bytes, the other 400 are kept here and the caller is still
    // told 1000.
    unsent_.append(ptr + sent, size - sent);
    return ssize_t(size);
}

void SocketStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage where{};
    socklen_t length = sizeof where;
    // When the call fails, `ip` and `port` stay as the caller set them.
    if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&where), &length) == 0) addressOf(where, ip, port);
}

void SocketStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage where{};
    socklen_t length = sizeof where;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&where), &length) == 0) addressOf(where, ip, port);
}

std::string SocketStream::takeUnread() {
    std::string unread;
    // The swap leaves the member empty, so the same bytes cannot be handed out twice.
    unread.swap(buffered_);
    return unread;
}

std::string SocketStream::takeUnsent() {
    std::string unsent;
    unsent.swap(unsent_);
    return unsent;
}

}  // namespace service
