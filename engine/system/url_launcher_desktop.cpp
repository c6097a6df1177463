/*
 * Starts one child process for each link and keeps its id until the process has been collected,
 * which is tried before each new link, on update and at destruction, never waiting.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/system/xdg_open_launcher.h"

extern char** environ;

namespace engine {

XdgOpenLauncher::XdgOpenLauncher(std::string program) : program_(std::move(program)) {}

XdgOpenLauncher::~XdgOpenLauncher() { reapFinished(); }

bool XdgOpenLauncher::open(const std::string& url) {
    reapFinished();
    std::string program = program_;
    std::string argument = url;
    char* const argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        log::notice("SYSTEM", "cannot start " + program_ + ": " + std::strerror(error));
        return false;
    }
    children_.push_back(child);
    return true;
}

std::size_t XdgOpenLauncher::reapFinished() {
    // With WNOHANG, waitpid gives 0 while the child still runs. Its own id (ended) and -1 (an
    // error) both drop the entry.
    std::erase_if(children_, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
    return children_.size();
}

std::unique_ptr<UrlLauncher> makeUrlLauncher() { return std::make_unique<XdgOpenLauncher>(); }

}  // namespace engine
