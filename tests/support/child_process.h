#pragma once

// Starting another program as a child process, for the tests and the
// service's load benchmark: the game, the web service, PostgreSQL's tools.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace fruitbears::testing {

struct ChildSetup {
    int output = -1;                       ///< where standard output and error go; /dev/null when -1
    int fileLimit = 0;                     ///< at most so many open descriptors, when above 0
    long fileSizeLimit = 0;                ///< no file written past so many bytes, when above 0
    std::vector<std::string> environment;  ///< "NAME=value" entries; this process's own when empty
};

/// Starts `args` (args[0] is the program, looked up in PATH when it names
/// no folder). Returns the child's pid, or -1 when it could not start.
inline pid_t startChild(std::vector<std::string> args, const ChildSetup& setup = {}) {
    if (args.empty()) return -1;
    std::vector<std::string> environment = setup.environment;
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    const pid_t child = ::fork();
    if (child != 0) return child;
    // In the child: only async-signal-safe calls from here on.
    const int output = setup.output >= 0 ? setup.output : ::open("/dev/null", O_WRONLY);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    if (setup.fileLimit > 0) {
        const rlimit limit{rlim_t(setup.fileLimit), rlim_t(setup.fileLimit)};
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    if (setup.fileSizeLimit > 0) {
        const rlimit limit{rlim_t(setup.fileSizeLimit), rlim_t(setup.fileSizeLimit)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (environment.empty())
        ::execvp(argv[0], argv.data());
    else
        ::execvpe(argv[0], argv.data(), envp.data());
    ::_exit(127);
}

}  // namespace fruitbears::testing
