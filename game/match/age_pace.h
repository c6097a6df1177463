#pragma once

#include <optional>
#include <string>

#include "game/settings/settings.h"

namespace game {

/// How quick the levels are for the age a grown-up chose: the robots' think
/// tick (levels 2 and 3), the score after which level 2's robot stops
/// speeding up, level 3's bomb countdown and level 1's thief's step. "5-6"
/// is the game's own timing; "3-4" is gentler (half as slow again, the
/// robot stops speeding up after 3 points, 10 s on the bomb); "7+" has
/// robots a quarter quicker.
struct AgePace {
    double robotTickMs = 1000;
    std::optional<int> robotSpeedUpUntilScore;
    int bombSeconds = 7;
    double thiefStepMs = 500;
};

/// The pace of an age band ("3-4", "5-6", "7+"; anything else: "5-6").
AgePace agePaceFor(const std::string& ageBand);
/// The pace of the age band `settings` hold now.
AgePace agePaceOf(const Settings& settings);

}  // namespace game
