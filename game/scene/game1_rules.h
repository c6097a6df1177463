#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/display/geometry.h"
#include "game/config.h"
#include "game/match/side.h"
#include "game/match/vocabulary.h"

// The fixed places of level 1 and how a basket is judged.
namespace game::game1 {

inline constexpr int SLOT_COUNT = 25;
inline constexpr int WINNING_SCORE = 3;
inline constexpr int DRAWS_PER_TERM = 100;
inline constexpr int POSITION_DRAWS = 10000;

/// Where the fruit hang on the tree, slot positions 1 to 25.
extern const std::array<engine::Point, SLOT_COUNT> TREE_POSITIONS;

/// A basket's judged area; both bounds are outside it.
struct BasketArea {
    double left, right, top, bottom;
    /// True when `p` lies strictly inside.
    bool contains(engine::Point p) const { return p.x > left && p.x < right && p.y > top && p.y < bottom; }
};

/// The left basket's area, then the right one's.
inline constexpr BasketArea BASKET_AREAS[2] = {{0.1 * W, 0.334 * W, 0.7 * H, 0.8 * H},
                                               {0.64 * W, 0.874 * W, 0.7 * H, 0.8 * H}};

/// The area of `side`'s basket.
inline const BasketArea& basketArea(Side side) { return BASKET_AREAS[sideIndex(side)]; }

/// True when `kind` (a fruit name such as "Lemon") is one of the question's fruits.
bool isAsked(const FruitQuestion& question, const std::string& kind);

/// True when the fruit kinds lying in a basket are exactly what the
/// question asks: `total` fruit, and for every term its count of its kind.
bool basketAnswers(const FruitQuestion& question, const std::vector<std::string>& kindsInBasket);

}  // namespace game::game1
