/*
 * Spawns a child, reads its standard output through a pipe if asked, then reaps it with wait4,
 * which also hands back its resource usage. The clock times count from one reading taken just
 * before the spawn. The child gets this process's environment, so a ScopedVariable alive at the
 * call reaches it. If the pipe or the spawn fails, the run returned has ok false and zero figures.
 */
#include "process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <utility>

extern char** environ;

namespace bench {

namespace {
// What the game, the raw program and the LÖVE program print once their first frame is shown.
constexpr const char* FIRST_FRAME_LINE = "first frame shown\n";
}  // namespace

ScopedVariable::ScopedVariable(std::string name, const std::string& value) : name_(std::move(name)) {
    // Copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* before = std::getenv(name_.c_str())) before_ = before;
    setenv(name_.c_str(), value.c_str(), 1);
}

ScopedVariable::~ScopedVariable() {
    // A variable that was set but empty is put back as empty, not unset.
    if (before_)
        setenv(name_.c_str(), before_->c_str(), 1);
    else
        unsetenv(name_.c_str());
}

ChildRun runChild(const std::vector<std::string>& argv, Output output) {
    const bool captureOutput = output != Output::Dropped;
    ChildRun run;
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int out[2] = {-1, -1};
    if (captureOutput && pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (captureOutput) {
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the write end, read() below would never report the end of output.
    if (captureOutput) close(out[1]);
    if (spawned != 0) {
        if (captureOutput) close(out[0]);
        return run;
    }
    // Drained before waiting: a child blocked on a full pipe would never exit.
    if (captureOutput) {
        char buffer[4096];
        for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
            // Appended before the search, so a line split over two reads is still found.
            run.output.append(buffer, std::size_t(n));
            // Other lines may come first (a program's complaint about a missing sound device, say).
            if (run.firstFrameMs == 0 && run.output.find(FIRST_FRAME_LINE) != std::string::npos) {
                run.firstFrameMs =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                if (output == Output::UntilFirstFrame) {
                    kill(pid, SIGKILL);
                    break;
                }
            }
        }
        close(out[0]);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.peakMemoryMb = usage.ru_maxrss / 1024.0;
    run.cpuMs = (double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)) * 1000 +
                (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) / 1000;
    // A child killed at its first frame has no exit status, so having seen the line counts as
    // success.
    run.ok = output == Output::UntilFirstFrame ? run.firstFrameMs > 0 : WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

}  // namespace bench
