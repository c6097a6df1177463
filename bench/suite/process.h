#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

/// How a child process ran.
struct ChildRun {
    bool ok = false;          // started and exited with 0
    double wallMs = 0;        // from just before it started to its exit
    double firstFrameMs = 0;  // from just before it started to its "first frame shown" line (when captured)
    double cpuMs = 0;         // the processor time it took (user and system, all its threads) until it ended
    double peakMemoryMb = 0;  // its largest resident set
    std::string output;       // its standard output, when asked for
};

/// What of a child's output is read.
enum class Output {
    Dropped,
    Captured,
    /// Read until its "first frame shown" line, when the child is ended at
    /// once: its processor time is then the time to its first frame.
    UntilFirstFrame,
};

/// Sets an environment variable while it lives (for this process and the
/// children it starts meanwhile), then puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::string& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string name_;
    std::optional<std::string> before_;
};

/// Runs `argv` to its end; standard error is dropped, standard output as
/// `output` says.
ChildRun runChild(const std::vector<std::string>& argv, Output output = Output::Dropped);

}  // namespace bench
