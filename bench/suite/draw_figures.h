#pragma once

#include <string>
#include <vector>

#include "figure.h"

namespace bench {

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
void scriptFigures(const std::string& scriptFolder, std::vector<Figure>& out);

}  // namespace bench
