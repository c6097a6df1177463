#pragma once

#include <optional>
#include <string>

#include "engine/display/image.h"
#include "engine/physics/physics_world.h"
#include "game/match/side.h"

namespace game {

/// One of the 25 places of a round's fruit: the fruit now in it (none once
/// it was removed) and what the round knows about it.
struct FruitSlot {
    engine::ImagePtr image;
    engine::BodyId body;
    engine::Point home;     ///< the tree position the round gave it
    bool held = false;      ///< a finger is on the fruit
    bool inBasket = false;  ///< last released inside a basket area
    bool withering = false;
    bool stolen = false;
    int finger = -1;                 ///< the touch that holds it, while held
    std::optional<Side> rejectedIn;  ///< the basket whose wrong bear shows while it shrinks

    bool isEmpty() const { return !image; }
    /// The fruit's kind ("Lemon"), carried in the image's tag.
    const std::string& kind() const { return image->value; }
    engine::Point position() const { return {image->x, image->y}; }
};

}  // namespace game
