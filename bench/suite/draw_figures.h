#pragma once

#include <string>
#include <vector>

#include "engine/display/geometry.h"
#include "figure.h"

namespace bench {

/// Frames drawn per round of a drawing figure.
inline constexpr int FRAMES = 60;
/// The sprite figures' picture, in pixels a side.
inline constexpr double SPRITE_SIZE = 120;
/// Where sprite i stands: spread over the screen, the same every run;
/// `fractional` moves it off the whole pixels.
engine::Point spriteSpot(int i, bool fractional);

/// The levels' busy seconds, update only and update plus draw, and level 1's
/// per-frame counts, on the software target; the draw figures against raw
/// SDL playing the same pictures.
void levelFigures(int rounds, std::vector<Figure>& out);
/// N copies of a 120 px picture at whole and fractional positions, and a
/// full-screen JPEG and PNG, against raw SDL_RenderCopy and
/// SDL_RenderGeometry on the same software target. `scratch` is a folder
/// for the pictures it makes.
void spriteFigures(int rounds, const std::string& scratch, std::vector<Figure>& out);
/// How many times faster than real time each whole-match script plays.
void scriptFigures(int rounds, const std::string& scriptFolder, std::vector<Figure>& out);

}  // namespace bench
