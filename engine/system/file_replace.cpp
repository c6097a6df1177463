#include "engine/system/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine {

namespace {

bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        content.remove_prefix(std::size_t(n));
    }
    return true;
}

}  // namespace

bool replaceFile(const std::filesystem::path& file, std::string_view content, DocumentStore& store) {
    std::filesystem::path partial = file;
    partial += ".partial";
    // A link planted at the partial name would carry the write out of the
    // folder, and a pipe would hold the game until someone read it: the name
    // is cleared, and the file made anew with O_EXCL, which fails rather
    // than follow anything that appears there in between.
    if (::unlink(partial.c_str()) != 0 && errno != ENOENT) return false;
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool done = writeAll(fd, content) && store.syncFile(fd);
    done = ::close(fd) == 0 && done;
    done = done && std::rename(partial.c_str(), file.c_str()) == 0;
    if (!done) {
        ::unlink(partial.c_str());
        return false;
    }
    store.flush(file.parent_path());
    return true;
}

}  // namespace engine
