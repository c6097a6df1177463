#pragma once

#include <map>
#include <string>
#include <vector>

#include "figure.h"

namespace bench {

/// The shipped game's start to its first frame, in processor time and on
/// the clock, and its peak memory touring every scene in a window with its
/// real HTTP client against the stand-in service; against the raw SDL
/// program and, when `paths` names LÖVE, an empty LÖVE program. The start
/// is also timed with the game made to draw through GL (`cold_start_gl`),
/// as the baselines do, where it would otherwise draw in software. `paths`
/// holds the suite's arguments (--game, --raw-start, --love, --tour,
/// --scratch, --self).
void startFigures(int rounds, const std::map<std::string, std::string>& paths, std::vector<Figure>& out);

}  // namespace bench
