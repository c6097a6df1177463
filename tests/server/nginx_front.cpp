/*
 * Adapts the packaged site recipe by exact text replacement, writes it next to a generated main
 * configuration, and runs nginx on the pair as a child process. The constructor works in a fixed
 * order: pick a port, rewrite the site, write both files, start the child, then probe the port
 * until a connection succeeds. A failure is left in error_ instead of being thrown, and the
 * destructor ends the child if one was started.
 */
#include "nginx_front.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/child_process.h"
#include "support/free_port.h"

namespace service::testing {

namespace {

constexpr const char* NGINX = "/usr/sbin/nginx";
constexpr const char* BROTLI_MODULE = "/usr/lib/nginx/modules/ngx_http_brotli_static_module.so";
constexpr auto START_LIMIT = std::chrono::seconds(5);

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `text` with `from` replaced by `to`; false when `from` is not in it.
bool replaced(std::string& text, const std::string& from, const std::string& to) {
    // The first match alone is replaced, and it must match to the letter, so a reworded recipe
    // line gives false.
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    return true;
}

bool accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<std::uint16_t>(port));
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // On loopback a port nobody listens on refuses at once, so a probe made too early costs next
    // to nothing.
    const bool connected = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0;
    if (fd >= 0) ::close(fd);
    return connected;
}

}  // namespace

bool NginxFront::installed() { return std::filesystem::exists(NGINX); }

bool NginxFront::hasBrotli() { return std::filesystem::exists(BROTLI_MODULE); }

bool NginxFront::precompress(const std::filesystem::path& web) {
    const pid_t child = fruitbears::testing::startChild({FRUITBEARS_PRECOMPRESS, web.string()});
    int status = 0;
    // The check of `child` has to come first: waitpid with -1 would wait for any child of the test
    // process.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

NginxFront::NginxFront(const std::filesystem::path& folder, const std::filesystem::path& web,
                       const std::vector<int>& servicePorts, int workers) {
    std::string site = fileText(FRUITBEARS_NGINX_SITE);
    port_ = fruitbears::testing::unusedPort();
    // The chain stops at the first line it cannot find, before a file is written or a process
    // started, so pid_ stays -1. The Brotli line is removed when the module is absent, because
    // nginx rejects a directive it does not know.
    if (servicePorts.size() != 2 || !replaced(site, "listen 80;", "listen 127.0.0.1:" + std::to_string(port_) + ";") ||
        !replaced(site, "root /var/www/fruitbears;", "root " + web.string() + ";") ||
        !replaced(site, "server 127.0.0.1:8471", "server 127.0.0.1:" + std::to_string(servicePorts[0])) ||
        !replaced(site, "server 127.0.0.1:8472", "server 127.0.0.1:" + std::to_string(servicePorts[1])) ||
        (!hasBrotli() && !replaced(site, "brotli_static on;", ""))) {
        error_ = "the recipe no longer has the lines this adapts";
        return;
    }
    std::ofstream(folder / "site.conf") << site;
    const std::string f = folder.string();
    // Both streams are temporaries, closed at the end of their statement, so the files are
    // complete before nginx reads them. "daemon off" keeps nginx the direct child, which makes
    // pid_ the process to signal and reap.
    std::ofstream(folder / "nginx.conf")
        << (hasBrotli() ? std::string("load_module ") + BROTLI_MODULE + ";\n" : "")
        << (::geteuid() == 0 ? "user root root;\n" : "") << "daemon off;\nworker_processes "
        << (workers > 0 ? std::to_string(workers) : "auto") << ";\npid " << f << "/nginx.pid;\nerror_log " << f
        << "/error.log;\nevents { worker_connections 4096; }\n"
        << "http {\n  include /etc/nginx/mime.types;\n  default_type application/octet-stream;\n"
        << "  access_log off;\n  sendfile on;\n  tcp_nopush on;\n  client_body_temp_path " << f
        << "/body;\n  proxy_temp_path " << f << "/proxy;\n  fastcgi_temp_path " << f << "/fastcgi;\n  uwsgi_temp_path "
        << f << "/uwsgi;\n  scgi_temp_path " << f << "/scgi;\n  include " << f << "/site.conf;\n}\n";
    const int log = ::open((folder / "nginx.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    pid_ = fruitbears::testing::startChild({NGINX, "-p", f, "-c", f + "/nginx.conf"}, {.output = log});
    if (log >= 0) ::close(log);
    // The poll without descriptors is a 10 ms sleep, which gives at most about 500 probes in the 5
    // seconds.
    for (const auto deadline = std::chrono::steady_clock::now() + START_LIMIT;
         std::chrono::steady_clock::now() < deadline; ::poll(nullptr, 0, 10))
        if (accepts(port_)) return;
    // A file that does not exist reads as empty text, so the message can be built however early
    // nginx gave up.
    error_ = "nginx did not start: " + fileText(folder / "error.log") + fileText(folder / "nginx.out");
}

NginxFront::~NginxFront() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

}  // namespace service::testing
