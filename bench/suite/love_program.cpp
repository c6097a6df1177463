/*
 * Turns a window size and a Lua script into a folder LÖVE can run, replacing what an earlier run
 * left there.
 */
#include "love_program.h"

#include <fstream>

#include "game/config.h"

namespace bench {

void writeLoveProgram(const std::filesystem::path& dir, int width, int height, const std::string& main, bool vsync,
                      bool audio) {
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(std::filesystem::path(game::appConfig().resourcesDir) / "Pic/AI/finger.png",
                               dir / "sprite.png", std::filesystem::copy_options::overwrite_existing);
    // Each optional setting starts with a space because all share one line of Lua: without vsync,
    // a height of 960 gives "t.window.height = 960 t.window.vsync = 0".
    std::ofstream(dir / "conf.lua") << "function love.conf(t) t.window.width = " << width
                                    << " t.window.height = " << height << (vsync ? "" : " t.window.vsync = 0")
                                    << (audio ? "" : " t.modules.audio = false t.modules.sound = false") << " end\n";
    std::ofstream(dir / "main.lua") << main;
}

}  // namespace bench
