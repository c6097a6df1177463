#include "start_figures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "love_program.h"
#include "process.h"
#include "server/service_process.h"
#include "window_figures.h"

namespace bench {

namespace {

using Run = std::function<ChildRun()>;

// Runs each of `runs` once a round, `rounds` times, starting one further
// along the list every round, so none always runs first or last; a first
// round warms the caches and is not kept. What each run returned, by run.
std::vector<std::vector<ChildRun>> rotate(int rounds, const std::vector<Run>& runs) {
    for (const Run& run : runs) run();
    std::vector<std::vector<ChildRun>> results(runs.size());
    for (int round = 0; round < rounds; ++round)
        for (std::size_t k = 0; k < runs.size(); ++k) {
            const std::size_t i = (k + std::size_t(round)) % runs.size();
            results[i].push_back(runs[i]());
        }
    return results;
}

// The runs' `figure` against the baseline's, round by round.
Comparison compareRuns(const std::vector<ChildRun>& ours, const std::vector<ChildRun>& theirs,
                       double ChildRun::*figure) {
    std::vector<double> a, b;
    for (const ChildRun& run : ours) a.push_back(run.*figure);
    for (const ChildRun& run : theirs) b.push_back(run.*figure);
    return compare(a, b);
}

// The stand-in service on a free port, the game pointed at it through the
// variables it reads its service settings from, for as long as this lives.
class TourService {
public:
    // A fresh store, `db`, each time.
    explicit TourService(const std::filesystem::path& db)
        : service_((std::filesystem::remove(db), service::testing::serviceArgs(db.string(), db.parent_path()))) {
        if (service_.port() == 0) return;
        for (const char* host : VARIABLES) setenv(host, service_.host().c_str(), 1);
        setenv("FRUITBEARS_PROBE_URL", service_.url("/").c_str(), 1);
    }
    ~TourService() {
        for (const char* host : VARIABLES) unsetenv(host);
        unsetenv("FRUITBEARS_PROBE_URL");
    }
    TourService(const TourService&) = delete;
    TourService& operator=(const TourService&) = delete;
    bool isUp() const { return service_.port() != 0; }

private:
    static constexpr const char* VARIABLES[] = {"FRUITBEARS_SERVICE_HOST", "FRUITBEARS_STAGING_HOST",
                                                "FRUITBEARS_ANALYTICS_HOST"};
    service::testing::ServiceProcess service_;
};

}  // namespace

void startFigures(int rounds, const std::map<std::string, std::string>& paths, std::vector<Figure>& out) {
    const std::filesystem::path scratch = paths.at("--scratch");
    const std::string documents = (scratch / "documents").string();
    const std::string game = paths.at("--game"), raw = paths.at("--raw-start");
    // LÖVE's window gets the size the game and the raw program pick on this screen.
    const ChildRun size = runChild({raw, "--size"}, Output::Captured);
    int width = 0, height = 0;
    if (!size.ok || std::sscanf(size.output.c_str(), "%d %d", &width, &height) != 2) {
        std::fprintf(stderr, "bench: %s does not run; the start-up figures are left out\n", raw.c_str());
        return;
    }
    const bool love = paths.count("--love") > 0;
    const std::string emptyDir = (scratch / "love_empty").string();
    // The same without its sound device, for the start: the game and the raw
    // program open theirs only after their first frame.
    const std::string startDir = (scratch / "love_start").string();
    // LÖVE drawing one small picture: what any drawing costs under Mesa's
    // software GL (its shader compiler's pages) beside the empty program.
    const std::string pictureDir = (scratch / "love_picture").string();
    if (love) {
        const std::string emptyMain =
            "local shown = false\n"
            "function love.draw() shown = true end\n"
            "function love.update()\n"
            "  if shown then io.write('first frame shown\\n') io.flush() love.event.quit() end\n"
            "end\n";
        writeLoveProgram(emptyDir, width, height, emptyMain);
        writeLoveProgram(startDir, width, height, emptyMain, true, /*audio=*/false);
        writeLoveProgram(pictureDir, width, height,
                         "local img, shown = nil, 0\n"
                         "function love.load() img = love.graphics.newImage('sprite.png') end\n"
                         "function love.draw() love.graphics.draw(img, 10, 10) shown = shown + 1 end\n"
                         "function love.update() if shown >= 3 then love.event.quit() end end\n");
    }

    // Each start is ended at its "first frame shown" line: its processor
    // time is its work to that moment. A start is short, and two starts
    // moments apart differ by a third: it takes six times the rounds.
    // The game as it runs here, which draws in software where there is no
    // graphics card, and the same game made to keep GL, as the baselines do.
    const auto gameStart = [&] {
        return runChild({game, "--frames", "1", "--documents", documents}, Output::UntilFirstFrame);
    };
    std::vector<Run> starts = {
        gameStart,
        [&] { return runChild({raw}, Output::UntilFirstFrame); },
        [&] {
            const ScopedVariable keepGl("SDL_RENDER_DRIVER", "opengl");
            return gameStart();
        },
    };
    if (love) starts.push_back([&] { return runChild({paths.at("--love"), startDir}, Output::UntilFirstFrame); });
    const auto started = rotate(6 * rounds, starts);

    // The tour, by the shipped game in a window, against the raw program's
    // and LÖVE's whole runs.
    const std::filesystem::path tourDocuments = scratch / "tour_documents";
    TourService service(scratch / "tour-service.db");
    if (!service.isUp())
        std::fprintf(stderr, "bench: the stand-in service did not start; the tour's requests go unanswered\n");
    std::vector<Run> peaks = {
        [&] {
            // Every tour a first run, as the first one was.
            std::filesystem::remove_all(tourDocuments);
            const ChildRun run = runChild({game, "--script", paths.at("--tour"), "--script-window", "--seed", "7",
                                           "--documents", tourDocuments.string()});
            if (!run.ok) std::fprintf(stderr, "bench: the tour failed\n");
            return run;
        },
        [&] { return runChild({raw}); },
    };
    if (love) {
        peaks.push_back([&] { return runChild({paths.at("--love"), emptyDir}); });
        peaks.push_back([&] { return runChild({paths.at("--love"), pictureDir}); });
    }
    // Memory barely moves from round to round: seven rounds at most.
    const int memoryRounds = std::min(rounds, 7);
    const auto peaked = rotate(memoryRounds, peaks);

    // Where each program's runs stand in `started` and in `peaked`.
    constexpr std::size_t GAME = 0, RAW = 1, GAME_ON_GL = 2, LOVE_START = 3;
    constexpr std::size_t LOVE_EMPTY = 2, LOVE_PICTURE = 3;
    const auto figure = [&](const std::string& name, const std::vector<std::vector<ChildRun>>& runs, std::size_t ours,
                            std::size_t baseline, double ChildRun::*measure, const char* unit, const char* against) {
        out.push_back(versus(name, compareRuns(runs[ours], runs[baseline], measure), unit, against));
    };
    if (love) {
        figure("cold_start", started, GAME, LOVE_START, &ChildRun::cpuMs, "ms cpu", "empty LÖVE program");
        figure("cold_start_clock", started, GAME, LOVE_START, &ChildRun::firstFrameMs, "ms", "empty LÖVE program");
        figure("cold_start_gl", started, GAME_ON_GL, LOVE_START, &ChildRun::cpuMs, "ms cpu", "empty LÖVE program");
        figure("peak_memory_window", peaked, GAME, LOVE_EMPTY, &ChildRun::peakMemoryMb, "MB", "empty LÖVE program");
        figure("peak_memory_window_vs_love_picture", peaked, GAME, LOVE_PICTURE, &ChildRun::peakMemoryMb, "MB",
               "LÖVE drawing one picture");
    }
    spriteMemoryFigure(memoryRounds, paths.at("--self"), scratch.string(), love ? paths.at("--love") : "", width,
                       height, out);
    const std::string vsRaw = love ? "_vs_raw_sdl" : "";
    figure("cold_start" + vsRaw, started, GAME, RAW, &ChildRun::cpuMs, "ms cpu", "raw SDL program");
    figure("cold_start_clock" + vsRaw, started, GAME, RAW, &ChildRun::firstFrameMs, "ms", "raw SDL program");
    figure("cold_start_gl" + vsRaw, started, GAME_ON_GL, RAW, &ChildRun::cpuMs, "ms cpu", "raw SDL program");
    figure("peak_memory_window" + vsRaw, peaked, GAME, RAW, &ChildRun::peakMemoryMb, "MB", "raw SDL program");
}

}  // namespace bench
