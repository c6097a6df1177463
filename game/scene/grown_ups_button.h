#pragma once

#include "engine/app/app.h"
#include "game/scene/layout.h"

namespace game {

/// The small grown-ups' button at the top right of the title and the level
/// menu (`img_grownups_btn`), a control of `controls` on `group`: it asks
/// the grown-ups' check, and past it opens the grown-ups' corner.
void placeGrownUpsButton(engine::App& app, engine::ControlSet& controls, engine::Group* group,
                         const MenuLayout& layout);

}  // namespace game
