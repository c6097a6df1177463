#include <emscripten.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/script/script_runner.h"
#include "game/page_hooks.h"

namespace {
engine::App* live = nullptr;
}  // namespace

namespace game {

void offerToPage(engine::App& app) { live = &app; }

// web/start.js reads the browser's media query; a page without it asks nothing.
bool pageAsksForLessMotion() {
    return EM_ASM_INT({ return Module.fruitbearsLessMotion ? Module.fruitbearsLessMotion() : 0; }) != 0;
}

}  // namespace game

// What the page asks the live game between frames: the browser's back
// button, and what a browser test looks at while real touches play it:
// script lines to check ("expect scene Scene.Game1"), where a target is, and
// the game's clock. The page's own script may do anything to a page already, so
// these give it nothing more than a look.
extern "C" {

/// Runs script lines (one per line) against the running game; returns how
/// many failed, or -1 before the game runs.
EMSCRIPTEN_KEEPALIVE int fruitbears_check(const char* lines) {
    if (!live || !lines) return -1;
    std::vector<std::string> split;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) split.push_back(line);
    engine::ScriptRunner runner(*live);
    runner.runLines(split);
    return runner.failed();
}

/// The browser's back button, pressed: the game's back key. Returns 1 when
/// the game would have ended there (the title), so the page goes back to
/// the one before it; 0 when the game took the key, -1 before the game runs.
EMSCRIPTEN_KEEPALIVE int fruitbears_back() {
    if (!live) return -1;
    live->key({"back", "down"});
    live->key({"back", "up"});
    return live->system().takeLeaveRequest() ? 1 : 0;
}

/// The game's clock, in ms: it stands still while the page is hidden.
EMSCRIPTEN_KEEPALIVE double fruitbears_clock() { return live ? live->clock().now() : -1; }

/// The content points at the centres of the shown objects a TARGET names,
/// as "X Y" lines, the topmost last ("" when there is none). The text lives
/// until the next call.
EMSCRIPTEN_KEEPALIVE const char* fruitbears_locate(const char* name) {
    static std::string answer;
    answer.clear();
    if (!live || !name) return answer.c_str();
    for (const engine::Point& centre : engine::ScriptRunner(*live).centresOf(name))
        answer += std::to_string(centre.x) + " " + std::to_string(centre.y) + "\n";
    return answer.c_str();
}
}
