#pragma once

#include <string>

#include "game/config.h"

namespace game {

/// Where the top of the menu screens sits. A device whose model is exactly
/// "iPad" gets everything top-anchored a little higher; every other model,
/// other tablets included, the default.
struct MenuLayout {
    bool iPad = false;

    static MenuLayout forModel(const std::string& model) { return {model == "iPad"}; }

    /// Centre of the top board: half its height below the top, plus 30.
    double boardY(double boardHeight) const { return boardHeight / 2 + (iPad ? 0 : 30); }
    /// Centre of the headline on the board.
    double headlineY() const { return iPad ? 155 : 185; }
    /// Centre of the info and sound buttons.
    double cornerButtonsY() const { return (iPad ? 0.16 : 0.19) * H; }
    /// How far rows of cards move up.
    double cardsShift() const { return iPad ? 15 : 0; }
};

/// The info and sound buttons stand side by side near the top-left corner.
inline constexpr double INFO_BUTTON_X = 0.055 * W;
inline constexpr double SOUND_BUTTON_X = 0.145 * W;

}  // namespace game
