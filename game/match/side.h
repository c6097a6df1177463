#pragma once

#include <cstddef>
#include <string>

namespace game {

/// The blue bear plays the left half of the screen, the red bear the right.
enum class Side { Left, Right };

/// The other bear's side.
inline Side other(Side side) { return side == Side::Left ? Side::Right : Side::Left; }

/// The side's place in a pair of per-bear things: 0 for the left, 1 for the right.
inline std::size_t sideIndex(Side side) { return side == Side::Left ? 0 : 1; }

/// "Left" or "Right".
inline const char* sideName(Side side) { return side == Side::Left ? "Left" : "Right"; }

/// The side letter tags carry: "img_l_..." or "img_r_...".
inline std::string sideTag(Side side, const std::string& thing) {
    return std::string(side == Side::Left ? "img_l_" : "img_r_") + thing;
}

}  // namespace game
