// The benchmark suite: every figure against its baseline, measured side by
// side in one run, printed as a table and written as JSON. scripts/bench runs
// it under Xvfb with the paths it needs; --tour is the child it starts to
// measure the game's memory in a window.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "busy_levels.h"
#include "draw_figures.h"
#include "figure.h"
#include "love_program.h"
#include "process.h"
#include "window_figures.h"

namespace {

// Every scene once, a second each, in a window: the run whose peak memory counts.
int tour() {
    auto app = bench::makeGameApp(true);
    if (!app->canRun()) return 1;
    const std::pair<const char*, engine::SceneParams> scenes[] = {
        {"Scene.Welcome", {}}, {"Scene.Menu", {}},      {"Scene.Person", {{"data", 1}}},
        {"Scene.Info", {}},    {"Scene.Game1", {}},     {"Scene.Game2", {}},
        {"Scene.Game3", {}},   {"SceneAI.Game2_L", {}}, {"SceneAI.Game3_R", {}},
        {"Scene.Menu", {}},
    };
    for (const auto& [name, params] : scenes) {
        app->scenes().gotoScene(name, params);
        for (int step = 0; step < 60; ++step) app->backend().waitMs(app->step());
    }
    app->finish();
    return 0;
}

// Runs each of `runs` once a round, `rounds` times, starting one further
// along the list every round, so none always runs first or last.
void rotate(int rounds, const std::vector<std::function<void()>>& runs) {
    for (int round = 0; round < rounds; ++round)
        for (std::size_t k = 0; k < runs.size(); ++k) runs[(k + std::size_t(round)) % runs.size()]();
}

// Cold start to the first frame shown, and the peak memory in a window,
// against the raw SDL program and, when there, an empty LÖVE program. Each
// start is timed to the line its program prints once its first frame is on
// screen; none has opened the sound device by then.
void startFigures(int rounds, const std::map<std::string, std::string>& paths, std::vector<bench::Figure>& out) {
    const std::string scratch = paths.at("--scratch");
    const std::string documents = scratch + "/documents";
    const std::string game = paths.at("--game");
    // LÖVE's window gets the size the game and the raw program pick on this screen.
    const bench::ChildRun size = bench::runChild({paths.at("--raw-start"), "--size"}, true);
    int width = 0, height = 0;
    if (!size.ok || std::sscanf(size.output.c_str(), "%d %d", &width, &height) != 2) {
        std::fprintf(stderr, "bench: %s does not run; the start-up figures are left out\n",
                     paths.at("--raw-start").c_str());
        return;
    }
    const bool love = paths.count("--love") > 0;
    const std::string emptyDir = scratch + "/love_empty";
    // The same without its sound device, for the start: the game and the raw
    // program open theirs only after their first frame.
    const std::string startDir = scratch + "/love_start";
    // LÖVE drawing one small picture: what any drawing costs under Mesa's
    // software GL (its shader compiler's pages) beside the empty program.
    const std::string pictureDir = scratch + "/love_picture";
    if (love) {
        const std::string emptyMain =
            "local shown = false\n"
            "function love.draw() shown = true end\n"
            "function love.update()\n"
            "  if shown then io.write('first frame shown\\n') io.flush() love.event.quit() end\n"
            "end\n";
        bench::writeLoveProgram(emptyDir, width, height, emptyMain);
        bench::writeLoveProgram(startDir, width, height, emptyMain, true, /*audio=*/false);
        bench::writeLoveProgram(pictureDir, width, height,
                                "local img, shown = nil, 0\n"
                                "function love.load() img = love.graphics.newImage('sprite.png') end\n"
                                "function love.draw() love.graphics.draw(img, 10, 10) shown = shown + 1 end\n"
                                "function love.update() if shown >= 3 then love.event.quit() end end\n");
    }
    std::vector<double> oursMs, rawMs, loveMs, loveMb;
    std::vector<std::function<void()>> starts = {
        [&] {
            oursMs.push_back(bench::runChild({game, "--frames", "1", "--documents", documents}, true).firstFrameMs);
        },
        [&] { rawMs.push_back(bench::runChild({paths.at("--raw-start")}, true).firstFrameMs); },
    };
    if (love) {
        starts.push_back([&] { loveMs.push_back(bench::runChild({paths.at("--love"), startDir}, true).firstFrameMs); });
        starts.push_back([&] { loveMb.push_back(bench::runChild({paths.at("--love"), emptyDir}).peakMemoryMb); });
    }
    rotate(rounds, starts);
    std::vector<double> tourMb, rawMb, lovePictureMb;
    std::vector<std::function<void()>> peaks = {
        [&] {
            tourMb.push_back(bench::runChild({paths.at("--self"), "--tour"}).peakMemoryMb);
        },
        [&] { rawMb.push_back(bench::runChild({paths.at("--raw-start")}).peakMemoryMb); },
    };
    if (love)
        peaks.push_back([&] {
            lovePictureMb.push_back(bench::runChild({paths.at("--love"), pictureDir}).peakMemoryMb);
        });
    rotate(rounds, peaks);

    const bench::Spread coldStart = bench::spreadOf(oursMs), memory = bench::spreadOf(tourMb);
    if (love) {
        out.push_back({"cold_start", coldStart, bench::spreadOf(loveMs), "ms", "empty LÖVE program"});
        out.push_back({"peak_memory_window", memory, bench::spreadOf(loveMb), "MB", "empty LÖVE program"});
        out.push_back({"peak_memory_window_vs_love_picture", memory, bench::spreadOf(lovePictureMb), "MB",
                       "LÖVE drawing one picture"});
    }
    bench::spriteMemoryFigure(rounds, paths.at("--self"), scratch, love ? paths.at("--love") : "", width, height, out);
    out.push_back(
        {love ? "cold_start_vs_raw_sdl" : "cold_start", coldStart, bench::spreadOf(rawMs), "ms", "raw SDL program"});
    out.push_back({love ? "peak_memory_window_vs_raw_sdl" : "peak_memory_window", memory, bench::spreadOf(rawMb), "MB",
                   "raw SDL program"});
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> paths = {{"--out", "bench.json"}, {"--rounds", "7"}, {"--scratch", "bench"}};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--tour") return tour();
        if (a == "--sprites-window") return bench::spritesWindow();
        if (a == "--sprites-window-raw" && i + 2 < argc)
            return bench::rawSpritesWindow(std::atoi(argv[i + 1]), std::atoi(argv[i + 2]));
        if (i + 1 >= argc || a.rfind("--", 0) != 0) {
            std::fprintf(stderr,
                         "usage: bench_suite --game PATH --raw-start PATH [--love PATH] [--scripts DIR] "
                         "[--scratch DIR] [--rounds N] [--out FILE]\n");
            return 2;
        }
        paths[a] = argv[++i];
    }
    paths["--self"] = std::filesystem::canonical("/proc/self/exe").string();
    const int rounds = std::max(5, std::atoi(paths["--rounds"].c_str()));
    std::filesystem::create_directories(paths["--scratch"]);

    std::vector<bench::Figure> figures;
    const bool window = std::getenv("DISPLAY") != nullptr;
    if (!window) std::fprintf(stderr, "bench: no DISPLAY; the window and start-up figures are left out\n");
    // The children first, while this process is small: a child's peak
    // memory as the system reports it is never below its parent's size when
    // it was started.
    if (window && paths.count("--game") && paths.count("--raw-start")) startFigures(rounds, paths, figures);
    bench::levelFigures(rounds, figures);
    bench::spriteFigures(rounds, paths["--scratch"] + "/pictures", figures);
    if (paths.count("--scripts")) bench::scriptFigures(rounds, paths["--scripts"], figures);
    if (window) bench::windowFigures(rounds, paths["--scratch"], paths.count("--love") ? paths["--love"] : "", figures);
    return bench::report(figures, paths["--out"]) ? 0 : 1;
}
