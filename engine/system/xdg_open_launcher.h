#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/system/url_launcher.h"

namespace engine {

/// Opens links with a desktop program (xdg-open), started directly with the
/// link as its one argument, no shell between. Children that have ended are
/// collected at the next frame, so none is left as a zombie.
class XdgOpenLauncher final : public UrlLauncher {
public:
    explicit XdgOpenLauncher(std::string program = "xdg-open");
    ~XdgOpenLauncher() override;
    XdgOpenLauncher(const XdgOpenLauncher&) = delete;
    XdgOpenLauncher& operator=(const XdgOpenLauncher&) = delete;

    /// Spawns the program with `url`; prints a line and returns false when it cannot start.
    bool open(const std::string& url) override;
    void update() override { reapFinished(); }
    /// Collects the children that have ended, without waiting; returns how
    /// many are still running.
    std::size_t reapFinished();

private:
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace engine
