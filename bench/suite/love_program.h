#pragma once

#include <filesystem>
#include <string>

namespace bench {

/// Writes a LÖVE program into `dir`: a window of `width` x `height` pixels
/// (drawn without waiting for the screen's refresh unless `vsync`; with no
/// sound device opened unless `audio`), the game's robot finger beside it as
/// sprite.png, and `main` as its main.lua.
void writeLoveProgram(const std::filesystem::path& dir, int width, int height, const std::string& main,
                      bool vsync = true, bool audio = true);

}  // namespace bench
