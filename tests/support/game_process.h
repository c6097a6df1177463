#pragma once

// Runs the real game binary as a child process with its own environment,
// the way a player or CI starts it, and collects what it printed.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "support/child_process.h"

extern char** environ;

namespace fruitbears::testing {

struct GameOutcome {
    int exitCode = -1;  ///< -1 when it did not exit by itself
    int signal = 0;     ///< the signal that ended it, 0 when none
    std::vector<std::string> lines;

    bool printed(const std::string& line) const {
        for (const std::string& l : lines)
            if (l == line) return true;
        return false;
    }
    std::string text() const {
        std::string all;
        for (const std::string& l : lines) all += l + "\n";
        return all;
    }
};

/// Starts `program` with `args`, the current environment changed by `env`,
/// standard output and error into one pipe; waits for it to end. With
/// `killAfterUs` above 0 it is killed (SIGKILL) that long after its start,
/// unless it has ended by then.
inline GameOutcome runProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::map<std::string, std::string>& env = {}, long killAfterUs = 0) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!env.count(entry.substr(0, entry.find('=')))) environment.push_back(entry);
    }
    for (const auto& [name, value] : env) environment.push_back(name + "=" + value);
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());

    GameOutcome outcome;
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return outcome;
    const pid_t pid = startChild(std::move(argv), {.output = out[1], .environment = std::move(environment)});
    const bool started = pid > 0;
    ::close(out[1]);
    if (started && killAfterUs > 0) {
        ::usleep(useconds_t(killAfterUs));
        ::kill(pid, SIGKILL);
    }
    std::string text;
    char buffer[4096];
    for (ssize_t n; started && (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
    ::close(out[0]);
    int status = 0;
    if (!started || ::waitpid(pid, &status, 0) != pid) return outcome;
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        outcome.lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return outcome;
}

}  // namespace fruitbears::testing
