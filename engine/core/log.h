#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

/// Prints one line to standard output (a newline is added). Every printed
/// line of the engine and the game goes through here, so tests and the
/// scripted driver can see them.
void print(std::string_view line);

/// Prints "SUBSYSTEM: message", the engine's own form for its notices.
void notice(std::string_view subsystem, std::string_view message);

/// Collects every printed line while alive; with `silent` the lines are not
/// written to standard output. Captures nest: each sees every line printed
/// during its own lifetime.
class Capture {
public:
    explicit Capture(bool silent = true);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    /// The lines printed since this capture began (or since the last take()).
    const std::vector<std::string>& lines() const { return lines_; }
    /// Returns the collected lines and starts collecting afresh.
    std::vector<std::string> take();
    /// True when some collected line equals `line` exactly.
    bool contains(std::string_view line) const;

private:
    friend void print(std::string_view line);
    bool silent_;
    std::vector<std::string> lines_;
    Capture* outer_;
};

}  // namespace engine::log
