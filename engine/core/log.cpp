#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine::log {

namespace {
Capture* innermost = nullptr;
}

void print(std::string_view line) {
    bool silent = false;
    for (Capture* c = innermost; c; c = c->outer_) {
        c->lines_.emplace_back(line);
        silent = silent || c->silent_;
    }
    if (!silent) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

void notice(std::string_view subsystem, std::string_view message) {
    std::string line(subsystem);
    line += ": ";
    line += message;
    print(line);
}

Capture::Capture(bool silent) : silent_(silent), outer_(innermost) { innermost = this; }

Capture::~Capture() { innermost = outer_; }

std::vector<std::string> Capture::take() {
    std::vector<std::string> out;
    out.swap(lines_);
    return out;
}

bool Capture::contains(std::string_view line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace engine::log
