#pragma once

#include "engine/display/display_object.h"

namespace lib::display {

/// The box around an engine object in its own units: its own box, or for a
/// group the box around everything in it (an empty group: a point at 0, 0).
engine::Bounds contentBox(const engine::DisplayObject& object);

}  // namespace lib::display
