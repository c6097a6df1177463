// The benchmark suite: every figure against its baseline, measured side by
// side in one run, printed as a table and written as JSON. scripts/bench runs
// it under Xvfb with the paths it needs; --sprites-window and
// --sprites-window-raw are the children it starts to measure memory.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "busy_levels.h"
#include "draw_figures.h"
#include "figure.h"
#include "start_figures.h"
#include "window_figures.h"

int main(int argc, char** argv) {
    std::map<std::string, std::string> paths = {{"--out", "bench.json"}, {"--rounds", "15"}, {"--scratch", "bench"}};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--sprites-window") return bench::spritesWindow();
        if (a == "--sprites-window-raw" && i + 2 < argc)
            return bench::rawSpritesWindow(std::atoi(argv[i + 1]), std::atoi(argv[i + 2]));
        if (i + 1 >= argc || a.rfind("--", 0) != 0) {
            std::fprintf(stderr,
                         "usage: bench_suite --game PATH --raw-start PATH --tour SCRIPT [--love PATH] "
                         "[--scripts DIR] [--scratch DIR] [--rounds N] [--out FILE]\n");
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
    if (window && paths.count("--game") && paths.count("--raw-start") && paths.count("--tour"))
        bench::startFigures(rounds, paths, figures);
    bench::levelFigures(rounds, figures);
    bench::spriteFigures(rounds, paths["--scratch"] + "/pictures", figures);
    if (paths.count("--scripts")) bench::scriptFigures(rounds, paths["--scripts"], figures);
    if (window) bench::windowFigures(rounds, paths["--scratch"], paths.count("--love") ? paths["--love"] : "", figures);
    std::filesystem::remove_all(bench::gameDocumentsFolder());
    return bench::report(figures, paths["--out"]) ? 0 : 1;
}
