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

/// What `bench_suite --sprites-window` runs: the same 1000 sprites drawn by
/// the engine in a window, as many frames as LÖVE's run draws, then it ends.
int spritesWindow();
/// What `bench_suite --sprites-window-raw W H` runs: the same sprites drawn
/// by raw SDL calls in a window of W x H, as many frames.
int rawSpritesWindow(int width, int height);
/// The peak memory of the engine's run against the raw one and, when `love`
/// is given, against LÖVE drawing the same sprites in a window of `width` x
/// `height`; `self` is this program.
void spriteMemoryFigure(int rounds, const std::string& self, const std::string& scratch, const std::string& love,
                        int width, int height, std::vector<Figure>& out);

}  // namespace bench
