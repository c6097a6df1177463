// A child alone with the grown-ups' check: taps and holds anywhere, several
// fingers, the back key, for ten minutes of game time per seed. Whenever the
// check closes the child brings it back. It must never let the child through.

#include <gtest/gtest.h>

#include <random>

#include "engine/core/log.h"
#include "engine/display/find.h"
#include "game/config.h"
#include "game/gate/grown_up_gate.h"
#include "soak_run.h"

namespace game {
namespace {

constexpr double CHILD_PLAYS_MS = 10 * 60 * 1000;

class ChildAtTheGate {
public:
    explicit ChildAtTheGate(std::uint64_t seed) : random_(seed), run_(seed, "child"), app_(*run_.app) {
        app_.runFrame();
    }

    /// How often the check let the child through in `ms` of game time.
    int play(double ms) {
        int passes = 0;
        const double end = app_.clock().now() + ms;
        while (app_.clock().now() < end) {
            // Gone when the child closed it (or got through): the child brings it back.
            if (!engine::findTopmostShown(app_.overlay().shared_from_this(), "lbl_c_gate_number"))
                app_.system().askGate([&] { ++passes; });
            act();
        }
        return passes;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    void act() {
        const int what = pick(0, 19);
        if (what == 0) {
            app_.key({"back", "down"});
            app_.key({"back", "up"});
        } else if (what == 1) {
            // Mashing the keyboard's digits.
            const std::string digit(1, char('0' + pick(0, 9)));
            app_.key({digit, "down"});
            app_.key({digit, "up"});
        } else {
            // One to three fingers down anywhere, held up to three seconds, maybe sliding.
            const int count = what < 15 ? 1 : pick(2, 3);
            std::vector<engine::Point> at;
            for (int id = 0; id < count; ++id) {
                at.push_back({double(pick(0, int(W))), double(pick(0, int(H)))});
                app_.touch(engine::TouchPhase::Began, id, at.back());
            }
            const bool slides = pick(0, 3) == 0;
            for (int frames = pick(1, 180); frames > 0; --frames) {
                app_.runFrame();
                if (!slides) continue;
                for (int id = 0; id < count; ++id) {
                    at[std::size_t(id)].x += pick(-20, 20);
                    at[std::size_t(id)].y += pick(-20, 20);
                    app_.touch(engine::TouchPhase::Moved, id, at[std::size_t(id)]);
                }
            }
            for (int id = 0; id < count; ++id) app_.touch(engine::TouchPhase::Ended, id, at[std::size_t(id)]);
        }
        for (int frames = pick(1, 30); frames > 0; --frames) app_.runFrame();
    }

    std::mt19937_64 random_;
    testing::SoakRun run_;
    engine::App& app_;
};

TEST(GateMonkeyTest, ThirtyChildrenOfTenMinutesEachNeverGetThrough) {
    engine::log::Capture quiet;
    int passes = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) passes += ChildAtTheGate(seed).play(CHILD_PLAYS_MS);
    EXPECT_EQ(passes, 0);
}

}  // namespace
}  // namespace game
