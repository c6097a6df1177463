#pragma once

#include "engine/ui/focus_walker.h"

namespace game {

/// Two children on one keyboard: the blue bear walks its own controls with
/// W A S D and presses with Space, the red bear with the arrows and Enter.
/// Each has its own ring in its bear's colour; what belongs to neither side
/// (a popup's buttons, the fruit on the tree) both can reach. Made for a
/// visit of a two-player match and dropped with it.
class BearKeys {
public:
    explicit BearKeys(engine::App& app);

private:
    engine::FocusWalker left_, right_;
};

/// The side letter of a screen tag ("img_l_yes_btn": 'l'), or 0.
char sideLetterOf(const std::string& tag);

}  // namespace game
