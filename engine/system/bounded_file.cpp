#include "engine/system/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace engine {

namespace {

// Closes the file however the read ends.
struct OpenFile {
    int fd;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

// The 1-based number of the first line longer than `maxLineBytes`, or 0.
std::size_t firstLongLine(const std::string& content, std::size_t maxLineBytes) {
    std::size_t start = 0, line = 1;
    for (;;) {
        const std::size_t end = content.find('\n', start);
        std::size_t length = (end == std::string::npos ? content.size() : end) - start;
        if (length > 0 && content[start + length - 1] == '\r') --length;
        if (length > maxLineBytes) return line;
        if (end == std::string::npos) return 0;
        start = end + 1;
        ++line;
    }
}

}  // namespace

std::optional<std::string> readBoundedFile(const std::filesystem::path& file, const FileLimits& limits,
                                           std::string& problem) {
    problem.clear();
    // Opened without waiting: a pipe or a device at the name is refused below
    // instead of holding the game until someone writes to it.
    const OpenFile in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat info {};
    if (in.fd < 0 || ::fstat(in.fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    const std::string tooLarge = "larger than " + std::to_string(limits.maxBytes) + " bytes";
    if (std::uintmax_t(info.st_size) > limits.maxBytes) {
        problem = tooLarge;
        return std::nullopt;
    }
    // Read in pieces up to one byte past the limit, which tells a file that
    // grew meanwhile.
    std::string content;
    content.reserve(std::size_t(std::min<std::uintmax_t>(std::uintmax_t(info.st_size), limits.maxBytes)) + 1);
    char piece[64 * 1024];
    while (content.size() <= limits.maxBytes) {
        const std::size_t wanted =
            std::size_t(std::min<std::uintmax_t>(sizeof piece, limits.maxBytes + 1 - content.size()));
        const ssize_t n = ::read(in.fd, piece, wanted);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        content.append(piece, std::size_t(n));
    }
    if (content.size() > limits.maxBytes) {
        problem = tooLarge;
        return std::nullopt;
    }
    if (limits.maxLineBytes > 0) {
        if (const std::size_t line = firstLongLine(content, limits.maxLineBytes)) {
            problem =
                "line " + std::to_string(line) + " is longer than " + std::to_string(limits.maxLineBytes) + " bytes";
            return std::nullopt;
        }
    }
    return content;
}

}  // namespace engine
