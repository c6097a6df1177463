#pragma once

#include "game/settings/settings.h"

namespace game {

/// How much longer a level's timed answers wait while one switch plays: one
/// whole scan over `stops` controls, in ms; 0 when no switch plays (or no
/// settings are given).
double switchGraceMs(const Settings* settings, int stops);

/// The same in whole ticks of `tickMs`, rounded up.
int switchGraceTicks(const Settings* settings, int stops, double tickMs);

}  // namespace game
