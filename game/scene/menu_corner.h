#pragma once

#include <functional>

#include "engine/app/app.h"
#include "game/scene/layout.h"

namespace game {

/// The info button and the menu-music toggle that the title, the level
/// menu and the player selection share. The toggle shows the state of
/// channel 7 itself: sound on while it plays, sound off while it is paused,
/// so the choice carries from screen to screen without being stored.
class MenuCorner {
public:
    /// Builds the three push buttons into `group`, controls of `controls`; `onInfo` runs when the
    /// info button is released. Sets the toggle from the music channel, and
    /// brings the music back to its volume when it is not paused.
    MenuCorner(engine::App& app, engine::ControlSet& controls, engine::Group* group, const MenuLayout& layout,
               std::function<void()> onInfo);

    const engine::ButtonPtr& soundOn() const { return soundOn_; }
    const engine::ButtonPtr& soundOff() const { return soundOff_; }

private:
    void showState();
    engine::App& app_;
    engine::ButtonPtr info_;
    engine::ButtonPtr soundOn_;
    engine::ButtonPtr soundOff_;
};

}  // namespace game
