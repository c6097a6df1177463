// Less motion: every animation of the screens and levels stays still where
// a child can see it, and a match plays out exactly as it does with motion.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/settings/setting_list.h"
#include "level1/level1_run.h"
#include "level3/level3_run.h"

namespace game {
namespace {

using testing::GameRun;
using testing::Level1Run;
using testing::Level3Run;
using testing::RunSetup;
using Objects = std::function<std::vector<engine::DisplayObjectPtr>()>;

// Faded this far it no longer counts as seen.
constexpr double SEEN_ALPHA = 0.2;

// Looks the tag up anew at each call, so objects made during the watch are found from the frame
// they appear in. The app is held by reference and must outlive the returned function.
Objects tagged(engine::App& app, const std::string& tag) {
    return [&app, tag] { return engine::findObjects(app.display().stagePtr(), tag); };
}

// How often, over `ms`, one of `objects` changed its place (unless the
// physics world places them), size or turn from a frame in which it was seen.
int seenMoves(engine::App& app, const Objects& objects, double ms, bool physics) {
    // What one frame showed of an object: its place, scales and turn, and whether it could be
    // seen.
    struct Look {
        engine::DisplayObjectPtr object;  // held, so its address is not reused
        std::array<double, 5> pose;
        bool seen;
    };
    // Holds the previous frame only. An object that was not in it has nothing to be compared with,
    // so appearing is no move.
    std::map<const engine::DisplayObject*, Look> before;
    int moves = 0;
    const double end = app.clock().now() + ms;
    while (app.clock().now() + engine::FRAME_MS <= end) {
        app.runFrame();
        std::map<const engine::DisplayObject*, Look> now;
        for (const engine::DisplayObjectPtr& o : objects()) {
            // With `physics` set, x and y are 0 in both frames, so falling is no move while a
            // change of scale or rotation still is.
            const Look look{o,
                            {physics ? 0 : o->x, physics ? 0 : o->y, o->xScale, o->yScale, o->rotation},
                            o->isVisible && o->alpha >= SEEN_ALPHA};
            const auto was = before.find(o.get());
            // Only the earlier look has to be seen: a jump made while hidden does not count, but
            // leaving a seen place does, even if the object vanishes in the same frame. Poses are
            // compared exactly, so the smallest change is a move.
            if (was != before.end() && was->second.seen && was->second.pose != look.pose) ++moves;
            now[o.get()] = look;
        }
        // Replaced, not merged, so objects that left the list are let go instead of being kept
        // alive by their Look until the watch ends.
        before = std::move(now);
    }
    return moves;
}

// One animated thing: a run brought to just before it (shared, so a level's
// run is dropped as what it is), what to watch and for how long.
struct Animated {
    const char* what;
    // Called once for each motion setting, so both watches begin from a fresh run at the same
    // point.
    std::function<std::shared_ptr<GameRun>(RunSetup)> prepare;
    // Takes the run as an argument because none exists yet when the table is built.
    std::function<Objects(GameRun&)> watched;
    // Length of the watch in milliseconds, counted from where `prepare` left the run.
    double ms;
    bool physics = false;  // the physics world places them
};

// `ms` chooses where the watch begins: 0 is right after the start, 7400 is that far into the
// title.
std::shared_ptr<GameRun> onTheTitle(RunSetup setup, double ms) {
    auto run = std::make_shared<GameRun>(setup);
    run->start();
    run->app->advance(ms);
    return run;
}

// Keeps only the name; the app to search is known once the prepared run is passed in.
std::function<Objects(GameRun&)> tag(const std::string& name) {
    return [name](GameRun& run) { return tagged(*run.app, name); };
}

TEST(LessMotion, NothingSeenSlidesGrowsTurnsOrFlies) {
    const Animated animations[] = {
        {"the title's bears wobble", [](RunSetup s) { return onTheTitle(s, 0); }, tag("img_title_bears"), 1200},
        {"a bear peeks in and out", [](RunSetup s) { return onTheTitle(s, 1100); }, tag("img_peek_b_bear"), 1500},
        {"the start button grows", [](RunSetup s) { return onTheTitle(s, 7400); }, tag("img_start_btn"), 1000},
        {"the match's ready grows",
         [](RunSetup s) -> std::shared_ptr<GameRun> { return std::make_shared<Level1Run>(s); }, tag("img_c_ready"),
         2000},
        {"level 1's fruit grow on the tree",
         [](RunSetup s) -> std::shared_ptr<GameRun> {
             auto run = std::make_shared<Level1Run>(s);
             // Stops three frames before the round, so the watch begins before the fruit starts to
             // grow.
             run->until(Level1Run::FIRST_ROUND_MS - 3 * engine::FRAME_MS);
             return run;
         },
         [](GameRun& run) {
             return [&run] {
                 std::vector<engine::DisplayObjectPtr> fruit;
                 // The cast holds because `prepare` in the same row makes a Level1Run. Slots
                 // without a picture are skipped.
                 for (const FruitSlot& s : static_cast<Level1Run&>(run).scene().slots())
                     if (s.image) fruit.push_back(s.image);
                 return fruit;
             };
         },
         600, true},
        {"a tapped fruit flies to its basket",
         [](RunSetup s) -> std::shared_ptr<GameRun> {
             auto run = std::make_shared<Level1Run>(s);
             run->skipIntro();
             run->wait(600);  // grown
             const int asked = run->freeOfKind(run->askedKind()).at(0);
             // Slots count from 0 and the tags from 1: slot 0 is img_c_fruit1. The fruit is chosen
             // first, then the basket that it goes to.
             run->app->controls().activate("img_c_fruit" + std::to_string(asked + 1));
             run->app->controls().activate("img_l_basket");
             return run;
         },
         [](GameRun& run) {
             return [&run] {
                 std::vector<engine::DisplayObjectPtr> flying;
                 // Fruit marked inBasket includes the one still on its way. The watch is two
                 // frames shorter than the flight, so it ends before the landing.
                 for (const FruitSlot& s : static_cast<Level1Run&>(run).scene().slots())
                     if (s.image && s.inBasket) flying.push_back(s.image);
                 return flying;
             };
         },
         Game1Visit::FLIGHT_MS - 2 * engine::FRAME_MS},
        {"the thief walks in",
         [](RunSetup s) -> std::shared_ptr<GameRun> {
             auto run = std::make_shared<Level1Run>(s);
             run->skipIntro();
             // Started directly, so the watch covers the walk from its beginning.
             run->scene().thief().start(Side::Left);
             return run;
         },
         tag("img_c_thief_walk"), 2500},
        {"level 2's question grows",
         [](RunSetup s) -> std::shared_ptr<GameRun> {
             // A plain GameRun is enough because this row needs no scene object, only a tag. It
             // has to be started before the scene is entered, as LevelRun does it.
             auto run = std::make_shared<GameRun>(s);
             run->start();
             run->app->scenes().gotoScene("Scene.Game2");
             return run;
         },
         tag("lbl_question"), 8000},
        {"the bomb flies to the other bear",
         [](RunSetup s) -> std::shared_ptr<GameRun> {
             auto run = std::make_shared<Level3Run>("Scene.Game3", s);
             run->skipIntro();
             run->answer(Side::Left, true);
             return run;
         },
         tag("bomb_animation"), 1500},
        {"level 3's clocks grow and glide",
         [](RunSetup s) -> std::shared_ptr<GameRun> { return std::make_shared<Level3Run>("Scene.Game3", s); },
         [](GameRun& run) {
             // The run is captured by reference; the test's shared pointer keeps it alive until
             // the watch is over.
             return [&run] {
                 std::vector<engine::DisplayObjectPtr> all;
                 for (const char* t : {"img_lb_time", "img_rb_time", "img_tb_time1", "img_tb_time2"})
                     for (auto& o : engine::findObjects(run.app->display().stagePtr(), t)) all.push_back(o);
                 return all;
             };
         },
         8000},
        {"the robot's finger goes to its answer",
         [](RunSetup s) -> std::shared_ptr<GameRun> {
             auto run = std::make_shared<Level3Run>("SceneAI.Game3_R", s);
             run->skipIntro();
             return run;
         },
         tag("img_finger"), 10000},
    };
    for (const Animated& a : animations) {
        SCOPED_TRACE(a.what);
        for (const bool lessMotion : {false, true}) {
            // The same row is prepared for both settings, and reducedMotion is the only difference
            // between the two setups.
            auto run = a.prepare({.reducedMotion = lessMotion});
            const int moves = seenMoves(*run->app, a.watched(*run), a.ms, a.physics);
            // At least three moves must be seen with motion on. Otherwise a wrong tag or a badly
            // timed watch would count 0 moves and pass as stillness.
            if (lessMotion)
                EXPECT_EQ(moves, 0) << "with less motion";
            else
                EXPECT_GE(moves, 3) << "it moves without less motion";
        }
    }
}

// What a match judged and when: every sound played, with the virtual time
// and the screen it was played on.
std::vector<std::string> playedThrough(const std::string& script, bool lessMotion, int& failed) {
    // As the scripts were timed: the first visit says how to play first.
    GameRun run({.seed = 7, .reducedMotion = lessMotion, .howToSaid = false});
    run.start();
    std::vector<std::string> played;
    // Index of the first mixer call not yet looked at, so no call is listed twice.
    std::size_t heard = 0;
    // Works on `played` and `heard` by reference and so is declared after them: it is destroyed
    // first. A play is stamped with the time and scene at which the listener picks it up.
    engine::FrameListener listen(run.app->frames(), [&](double) {
        const auto& calls = run.app->mixer().calls();
        // Takes in all calls made since the last frame. Other operations are passed over but still
        // advance `heard`.
        for (; heard < calls.size(); ++heard)
            if (calls[heard].operation == engine::MixerOperation::Play)
                played.push_back(std::to_string(run.app->clock().now()) + " " + run.app->scenes().current() + " " +
                                 calls[heard].text());
    });
    engine::log::Capture quiet;
    // The runner's result leaves through the reference parameter, as the return value is the list
    // of plays; the test expects 0.
    failed = engine::ScriptRunner(*run.app).runFile(std::string(FRUITBEARS_E2E_SCRIPTS) + "/" + script);
    return played;
}

TEST(LessMotion, TheSameSeededMatchJudgesTheSameAtTheSameTimes) {
    for (const char* script : {"level1_taps.script", "level3_computer.script"}) {
        SCOPED_TRACE(script);
        int failedMoving = 0, failedStill = 0;
        const auto moving = playedThrough(script, false, failedMoving);
        const auto still = playedThrough(script, true, failedStill);
        EXPECT_EQ(failedMoving, 0);
        EXPECT_EQ(failedStill, 0) << "the match is won with less motion too";
        // Two lists that are empty or nearly so would also be equal, so enough plays are required
        // before the comparison means anything.
        EXPECT_GT(moving.size(), 10u);
        // Each entry holds time, scene and call, so a sound that comes one frame later, or in
        // another order, fails.
        EXPECT_EQ(still, moving);
    }
}

// Both ways in are covered: a setting changed while the app runs reaches the tweens without a
// restart, and a run set up with it has it from the start.
TEST(LessMotion, TheSettingFollowsTheCornerAtOnce) {
    GameRun run;
    EXPECT_FALSE(run.app->tweens().reducedMotion());
    run.settings->settings().set(setting::REDUCED_MOTION, true);
    EXPECT_TRUE(run.app->tweens().reducedMotion());
    GameRun started({.reducedMotion = true});
    EXPECT_TRUE(started.app->tweens().reducedMotion());
}

}  // namespace
}  // namespace game
