#include "game/scenes.h"

namespace game {

void registerScenes(engine::App& /*app*/) {
    // The screens join here as they are built.
}

}  // namespace game
