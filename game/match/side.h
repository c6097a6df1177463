#pragma once

#include <string>

namespace game {

/// The blue bear plays the left half of the screen, the red bear the right.
enum class Side { Left, Right };

/// The other bear's side.
inline Side other(Side side) { return side == Side::Left ? Side::Right : Side::Left; }

/// "Left" or "Right".
inline const char* sideName(Side side) { return side == Side::Left ? "Left" : "Right"; }

/// The side letter tags carry: "img_l_..." or "img_r_...".
inline std::string sideTag(Side side, const std::string& thing) {
    return std::string(side == Side::Left ? "img_l_" : "img_r_") + thing;
}

}  // namespace game
