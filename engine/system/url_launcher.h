#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

/// Hands a link to the desktop. The System checks the link before it gets here.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    /// Starts opening `url` without waiting for it; false when that could not start.
    virtual bool open(const std::string& url) = 0;
};

/// Opens links with a desktop program (xdg-open), started directly with the
/// link as its one argument, no shell between. Children that have ended are
/// collected on later calls, so none is left as a zombie.
class XdgOpenLauncher final : public UrlLauncher {
public:
    explicit XdgOpenLauncher(std::string program = "xdg-open");
    ~XdgOpenLauncher() override;
    XdgOpenLauncher(const XdgOpenLauncher&) = delete;
    XdgOpenLauncher& operator=(const XdgOpenLauncher&) = delete;

    /// Spawns the program with `url`; prints a line and returns false when it cannot start.
    bool open(const std::string& url) override;
    /// Collects the children that have ended, without waiting; returns how
    /// many are still running.
    std::size_t reapFinished();

private:
    std::string program_;
    std::vector<pid_t> children_;
};

/// Opens nothing and writes down every link, for tests and headless runs.
class RecordingLauncher final : public UrlLauncher {
public:
    bool open(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }
    /// The links asked for, oldest first.
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace engine
