#pragma once

#include <string>
#include <vector>

namespace bench {

/// How a child process ran.
struct ChildRun {
    bool ok = false;          // started and exited with 0
    double wallMs = 0;        // from just before it started to its exit
    double firstFrameMs = 0;  // from just before it started to its "first frame shown" line (when captured)
    double peakMemoryMb = 0;  // its largest resident set
    std::string output;       // its standard output, when asked for
};

/// Runs `argv` to its end; standard error is dropped, and standard output
/// too unless `captureOutput`.
ChildRun runChild(const std::vector<std::string>& argv, bool captureOutput = false);

}  // namespace bench
