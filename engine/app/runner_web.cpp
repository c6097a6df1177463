#include <emscripten.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/runner.h"
#include "engine/script/script_runner.h"

namespace engine {

namespace {

App* live = nullptr;

void frameCallback(void* app) { static_cast<App*>(app)->step(); }

}  // namespace

int runWindowed(App& app) {
    live = &app;
    // The browser calls us once a displayed frame; main's stack (and the app
    // on it) is kept, since the call unwinds without returning.
    emscripten_set_main_loop_arg(frameCallback, &app, 0, true);
    return 0;
}

}  // namespace engine

// What the page asks the live game between frames: the browser's back
// button, and what a browser test looks at while real touches play it:
// script lines to check ("expect scene Scene.Game1"), where a target is, and
// the game's clock. The page's own script may do anything to a page
// already, so these give it nothing more than a look.
extern "C" {

/// Runs script lines (one per line) against the running game; returns how
/// many failed, or -1 before the game runs.
EMSCRIPTEN_KEEPALIVE int fruitbears_check(const char* lines) {
    if (!engine::live || !lines) return -1;
    std::vector<std::string> split;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) split.push_back(line);
    engine::ScriptRunner runner(*engine::live);
    runner.runLines(split);
    return runner.failed();
}

/// The browser's back button, pressed: the game's back key. Returns 1 when
/// the game would have ended there (the title), so the page goes back to
/// the one before it; 0 when the game took the key, -1 before the game runs.
EMSCRIPTEN_KEEPALIVE int fruitbears_back() {
    if (!engine::live) return -1;
    engine::live->key({"back", "down"});
    engine::live->key({"back", "up"});
    return engine::live->system().takeLeaveRequest() ? 1 : 0;
}

/// The game's clock, in ms: it stands still while the page is hidden.
EMSCRIPTEN_KEEPALIVE double fruitbears_clock() { return engine::live ? engine::live->clock().now() : -1; }

/// The content points at the centres of the shown objects a TARGET names,
/// as "X Y" lines, the topmost last ("" when there is none). The text lives
/// until the next call.
EMSCRIPTEN_KEEPALIVE const char* fruitbears_locate(const char* name) {
    static std::string answer;
    answer.clear();
    if (!engine::live || !name) return answer.c_str();
    for (const engine::Point& centre : engine::ScriptRunner(*engine::live).centresOf(name))
        answer += std::to_string(centre.x) + " " + std::to_string(centre.y) + "\n";
    return answer.c_str();
}
}
