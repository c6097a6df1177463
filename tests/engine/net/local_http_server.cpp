/*
 * Serves canned replies over real sockets from one background thread. The constructor binds,
 * listens and starts the thread; serve() then accepts one connection at a time and answer() reads
 * the head, asks the route and replies. A byte written to a pipe ends the loop. The test thread
 * reads the last head under a mutex and the request count as an atomic, while the list of
 * unanswered connections is touched by the destructor only after the join.
 */
#include "local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace engine::testing {

namespace {

int boundSocket(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname() reads back below.
    address.sin_port = 0;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot bind a local socket");
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

std::string requestPath(const std::string& head) {
    // "GET /path HTTP/1.1"
    const auto start = head.find(' ');
    // For "GET /hello HTTP/1.1", start is 3 and end is 10, giving the 6 characters from index 4.
    // Without any space, start + 1 wraps to 0 and this search fails too.
    const auto end = head.find(' ', start + 1);
    if (start == std::string::npos || end == std::string::npos) return {};
    return head.substr(start + 1, end - start - 1);
}

void writeAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        // One send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a client
        // that hung up into an error return instead of a signal that would kill the test process.
        const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer(Route route) : route_(std::move(route)) {
    listener_ = boundSocket(port_);
    ::listen(listener_, 16);
    int wake[2];
    if (::pipe(wake) != 0) throw std::runtime_error("cannot make a pipe");
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    // Started last, because the thread uses the descriptors set above.
    thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    const char stop = 'x';
    (void)!::write(wakeWrite_, &stop, 1);
    // The join comes before the closing, as the thread may still be using these descriptors.
    thread_.join();
    for (int fd : unanswered_) ::close(fd);
    ::close(listener_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::serve() {
    for (;;) {
        pollfd watched[2] = {{listener_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        ::poll(watched, 2, -1);
        // Checked before accepting, so a waiting connection cannot delay the shutdown.
        if (watched[1].revents) return;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) answer(client);
    }
}

void LocalHttpServer::answer(int client) {
    std::string head;
    char buffer[1024];
    // The head may arrive in pieces, so reading goes on until the blank line that ends it.
    while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    {
        std::lock_guard<std::mutex> lock(headMutex_);
        lastHead_ = head;
    }
    // Counted after the head is stored, so a test that sees the new count also finds that head.
    ++requestsSeen_;
    const std::optional<Reply> reply = route_(requestPath(head));
    if (!reply) {
        // Kept open until the destructor, since closing it would end the client's wait.
        unanswered_.push_back(client);
        return;
    }
    if (!reply->raw.empty()) {
        writeAll(client, reply->raw);
        ::close(client);
        return;
    }
    writeAll(client, "HTTP/1.1 " + std::to_string(reply->status) + " Status\r\nContent-Type: text/plain\r\n" +
                         "Content-Length: " + std::to_string(reply->body.size()) + "\r\nConnection: close\r\n\r\n" +
                         reply->body);
    ::close(client);
}

int closedPort() {
    // Binding finds a free port and closing gives it back without ever listening on it.
    int port = 0;
    ::close(boundSocket(port));
    return port;
}

}  // namespace engine::testing
