/*
 * Runs the service with its output on a pipe, learns the port from the line it prints, and offers
 * HTTP, raw sockets and process control on top. readOutput() is the one place that reads the pipe:
 * it splits the bytes into lines_, and the constructor, awaitLine(), log() and stop() all rely on
 * it. Waits share one pattern, a deadline turned into the remaining milliseconds by msLeft(). The
 * free functions build arguments, talk to any port and read a store back through the service's own
 * export.
 */
#include "service_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "engine/net/curl_http_client.h"
#include "support/child_process.h"
#include "support/free_port.h"

namespace service::testing {

namespace {

using Clock = std::chrono::steady_clock;

int msLeft(Clock::time_point deadline) {
    // Held at 0 because poll takes a negative timeout as waiting forever.
    return std::max(0, int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count()));
}

}  // namespace

ServiceProcess::ServiceProcess(std::vector<std::string> args, int fileLimit, long fileSizeLimit) {
    int pipeEnds[2];
    // Without a pipe nothing is started: port_ stays 0 and stop() returns -1.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    args.insert(args.begin(), FRUITBEARS_SERVICE_PROGRAM);
    // Port 0 lets the system choose, so services running side by side do not collide; the ready
    // line tells the number.
    args.push_back("--port");
    args.push_back("0");
    pid_ = fruitbears::testing::startChild(
        std::move(args), {.output = pipeEnds[1], .fileLimit = fileLimit, .fileSizeLimit = fileSizeLimit});
    ::close(pipeEnds[1]);
    // The write end was closed here first, or the end of the output would never show while the
    // test process still held it. Non-blocking reads let readOutput() drain the pipe and return.
    output_ = pipeEnds[0];
    ::fcntl(output_, F_SETFL, O_NONBLOCK);
    const std::string ready = "fruitbears-service listening on 127.0.0.1:";
    const auto deadline = Clock::now() + std::chrono::milliseconds(WAIT_LIMIT_MS);
    // Ends on the port, on the end of the output when the service exits early, or at the deadline.
    while (port_ == 0 && readOutput(msLeft(deadline))) {
        for (const std::string& line : lines_)
            if (line.rfind(ready, 0) == 0) port_ = std::stoi(line.substr(ready.size()));
        if (msLeft(deadline) == 0) break;
    }
}

ServiceProcess::~ServiceProcess() {
    // Comes before the close because stop() still reads the pipe. After an earlier stop() it
    // returns at once.
    stop();
    if (output_ >= 0) ::close(output_);
}

bool ServiceProcess::readOutput(int waitMs) {
    if (output_ < 0) return false;
    pollfd watched{output_, POLLIN, 0};
    // A timeout also counts as true, so callers must check their own deadline to end a loop.
    if (::poll(&watched, 1, waitMs) <= 0) return true;  // nothing yet
    char chunk[4096];
    ssize_t got;
    while ((got = ::read(output_, chunk, sizeof chunk)) > 0) pending_.append(chunk, std::size_t(got));
    // An unfinished line waits in pending_: "a\nb" yields the line "a" and keeps "b" until its
    // newline arrives.
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1))
        lines_.push_back(pending_.substr(0, end));
    // An emptied pipe gives -1, which means more may follow; 0 means the writers are gone.
    return got != 0;  // false at the end of the output
}

bool ServiceProcess::awaitLine(const std::string& part) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(WAIT_LIMIT_MS);
    while (true) {
        // Starts from the first line each time, so a line printed before the call counts too.
        for (const std::string& line : lines_)
            if (line.find(part) != std::string::npos) return true;
        if (!readOutput(msLeft(deadline)) || msLeft(deadline) == 0) return false;
    }
}

const std::vector<std::string>& ServiceProcess::log() {
    readOutput(0);
    return lines_;
}

int ServiceProcess::stop(int signal) {
    if (pid_ <= 0) return -1;
    ::kill(pid_, signal);
    const auto deadline = Clock::now() + std::chrono::milliseconds(WAIT_LIMIT_MS);
    // Reading while waiting keeps the service from blocking on a full pipe and collects its last
    // lines for log().
    while (readOutput(msLeft(deadline)) && msLeft(deadline) > 0) {
    }
    // The output ends a moment before the process can be reaped: give it
    // until the deadline to be gone.
    int status = 0;
    // With WNOHANG, 0 means the process is still running.
    pid_t reaped;
    while ((reaped = ::waitpid(pid_, &status, WNOHANG)) == 0 && msLeft(deadline) > 0) ::poll(nullptr, 0, 5);
    if (reaped == 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        // Marks the forced kill, so the result is -1, the same as for a death by signal.
        status = -1;
    }
    pid_ = -1;
    return status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

engine::HttpResponse ServiceProcess::get(const std::string& path) const {
    engine::CurlHttpClient client;
    return client.getBlocking(url(path), {.connectTimeoutMs = 2000, .totalTimeoutMs = WAIT_LIMIT_MS});
}

nlohmann::json ServiceProcess::getJson(const std::string& path) const {
    // The last argument turns exceptions off: a body that is not JSON comes back as a discarded
    // value.
    return nlohmann::json::parse(get(path).body, nullptr, false);
}

int ServiceProcess::connectIdle() const {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<std::uint16_t>(port_));
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The open descriptor now belongs to the caller, who has to close it.
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

double ServiceProcess::cpuSeconds() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // After the name in parentheses: state is field 3, utime 14, stime 15.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
    // Counting starts at field 3, so field 14 is values[11] and field 15 is values[12], which
    // takes 13 values. At 100 ticks a second, 250 and 50 ticks make 3 seconds.
    if (values.size() < 13) return -1;
    return double(std::stoll(values[11]) + std::stoll(values[12])) / double(::sysconf(_SC_CLK_TCK));
}

std::string ServiceProcess::sendRaw(const std::string& request, bool halfClose) const {
    return sendRawTo(port_, request, halfClose);
}

std::string sendRawTo(int port, const std::string& request, bool halfClose) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<std::uint16_t>(port));
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0 &&
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size())) {
        // Ends the request for the service while its answer can still be received.
        if (halfClose) ::shutdown(fd, SHUT_WR);
        const auto deadline = Clock::now() + std::chrono::milliseconds(WAIT_LIMIT_MS);
        pollfd watched{fd, POLLIN, 0};
        char chunk[4096];
        // The deadline covers the whole reply, not each read. If the other side keeps the
        // connection open, what came by then is returned.
        while (::poll(&watched, 1, msLeft(deadline)) > 0) {
            const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
            if (got <= 0) break;
            reply.append(chunk, std::size_t(got));
        }
    }
    if (fd >= 0) ::close(fd);
    return reply;
}

std::string headerOf(const std::string& reply, const std::string& name) {
    std::smatch found;
    const std::string head = reply.substr(0, reply.find("\r\n\r\n"));
    // The leading line break keeps the status line out of the search, and `name` is used as a
    // pattern without regard to case. For "etag", the head "HTTP/1.1 200 OK\r\nETag: abc" gives
    // "abc".
    if (!std::regex_search(head, found, std::regex("\r\n" + name + ": ([^\r]*)", std::regex::icase))) return "(none)";
    return found[1];
}

int unusedPort() { return fruitbears::testing::unusedPort(); }

std::vector<std::string> serviceArgs(const std::string& db, const std::filesystem::path& folder,
                                     const nlohmann::json& config) {
    std::vector<std::string> args = {"--db", db};
    if (!config.is_null()) {
        std::ofstream(folder / "service-config.json") << config.dump();
        args.push_back("--config");
        args.push_back((folder / "service-config.json").string());
    }
    return args;
}

std::vector<std::string> serviceArgs(const std::filesystem::path& folder, const nlohmann::json& config) {
    return serviceArgs((folder / "service.db").string(), folder, config);
}

nlohmann::json storedData(const std::string& db) {
    // The export prints no port line, so the constructor reads until the output ends and port()
    // stays 0. stop() then reaps the process, and the lines are joined again into one JSON text.
    ServiceProcess exporter({"--db", db, "--export", "-"});
    exporter.stop();
    std::string text;
    for (const std::string& line : exporter.log()) text += line + "\n";
    return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace service::testing
