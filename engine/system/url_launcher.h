#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Hands a link to the platform (the desktop, or the browser). The System checks the link before it gets here.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    /// Starts opening `url` without waiting for it; false when that could not start.
    virtual bool open(const std::string& url) = 0;
    /// Called every frame: a launcher that starts programs collects those
    /// that have ended, so none lingers until the next link.
    virtual void update() {}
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

/// The platform's opener: xdg-open on the desktop, a new tab in the browser.
std::unique_ptr<UrlLauncher> makeUrlLauncher();

}  // namespace engine
