#pragma once

namespace engine {
class App;
}

namespace game {

/// In a browser, lets the page's tests look into the running game between
/// frames (script checks, where a target is, the clock) through the
/// functions the page exports; on the desktop it does nothing.
void offerToPage(engine::App& app);

/// Whether the page's browser asks for less motion (its
/// prefers-reduced-motion); on the desktop, never.
bool pageAsksForLessMotion();

}  // namespace game
