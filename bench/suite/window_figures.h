#pragma once

#include <string>
#include <vector>

#include "figure.h"

namespace bench {

/// In a window (an X display must be there, Xvfb will do): 1000 sprites
/// moving every frame against raw SDL in a window of the same size and
/// filtering, and against LÖVE when `love` is given; the share of a core a
/// still screen takes.
void windowFigures(int rounds, const std::string& scratch, const std::string& love, std::vector<Figure>& out);

}  // namespace bench
