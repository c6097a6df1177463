#include <emscripten.h>

#include "engine/system/url_launcher.h"

namespace engine {

namespace {

// A link opens in a new tab and the game's page stays where it is. The
// System has checked the link (http, https or mailto) before it gets here.
// With "noopener" the browser tells nothing of the tab, so an open that
// started counts as done.
class TabLauncher final : public UrlLauncher {
public:
    bool open(const std::string& url) override {
        EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
        return true;
    }
};

}  // namespace

std::unique_ptr<UrlLauncher> makeUrlLauncher() { return std::make_unique<TabLauncher>(); }

}  // namespace engine
