#pragma once

// A run of the real game inside "Scene.Game1", entered from the title,
// with fingers that drag fruit through the real physics.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/find.h"
#include "game/match/channels.h"
#include "game/scene/game1_rules.h"
#include "game/scene/game1_scene.h"
#include "level_run.h"

namespace game::testing {

/// Where a fruit dropped into a basket comes to rest, and the point above it
/// from which a finger comes down between the posts.
inline engine::Point intoBasket(Side side, double dx = 0) {
    return {(side == Side::Left ? 0.222 * W : 0.757 * W) + dx, 0.775 * H};
}
inline engine::Point aboveBasket(Side side, double dx = 0) { return {intoBasket(side, dx).x, 0.64 * H}; }

class Level1Run : public LevelRun<Game1Scene> {
public:
    /// The intro's last tick, and the frame after it: the first round is up.
    static constexpr double FIRST_ROUND_MS = 2100 + 2 * engine::FRAME_MS;

    explicit Level1Run(RunSetup setup = {}) : LevelRun("Scene.Game1", setup) {
        tapFinger_ = 90;  // clear of the fingers the tests drag with
    }

    /// The first run, from seed 1 on, whose first question passes `wanted`.
    static std::unique_ptr<Level1Run> withFirstQuestion(const std::function<bool(const FruitQuestion&)>& wanted,
                                                        RunSetup setup = {}) {
        for (std::uint64_t seed = 1; seed < 200; ++seed) {
            setup.seed = seed;
            auto run = std::make_unique<Level1Run>(setup);
            run->skipIntro();
            if (wanted(run->scene().question())) return run;
        }
        ADD_FAILURE() << "no seed gives the question wanted";
        return nullptr;
    }
    /// A first question of one term of `count` fruit.
    static std::unique_ptr<Level1Run> withOneTerm(int count, RunSetup setup = {}) {
        return withFirstQuestion(
            [count](const FruitQuestion& q) { return q.terms.size() == 1 && q.terms[0].count == count; }, setup);
    }

    const FruitSlot& slot(int i) { return scene().slots()[std::size_t(i)]; }

    void skipIntro() { until(FIRST_ROUND_MS); }

    const std::string& askedKind(std::size_t term = 0) {
        return fruitNames()[std::size_t(scene().question().terms.at(term).fruit - 1)];
    }
    bool isAsked(const std::string& kind) { return game1::isAsked(scene().question(), kind); }

    /// The slots whose fruit pass `wanted`, in slot order.
    std::vector<int> slotsWhere(const std::function<bool(const FruitSlot&)>& wanted) {
        std::vector<int> out;
        for (int i = 0; i < game1::SLOT_COUNT; ++i)
            if (!slot(i).isEmpty() && wanted(slot(i))) out.push_back(i);
        return out;
    }
    /// Free fruit (not held, in a basket, stolen or withering) of an asked kind or not.
    std::vector<int> freeFruit(bool asked) {
        return slotsWhere([&](const FruitSlot& s) {
            return !s.held && !s.inBasket && !s.stolen && !s.withering && isAsked(s.kind()) == asked;
        });
    }
    std::vector<int> freeOfKind(const std::string& kind) {
        return slotsWhere([&](const FruitSlot& s) {
            return !s.held && !s.inBasket && !s.stolen && !s.withering && s.kind() == kind;
        });
    }
    int basketCount(Side side) {
        return int(
            slotsWhere([&](const FruitSlot& s) { return game1::basketArea(side).contains(s.position()); }).size());
    }

    // Fingers. A finger goes down on a fruit, moves in a straight line over
    // whole frames, and is lifted where it is.
    void down(int finger, engine::Point at) {
        fingers_[finger] = at;
        app->touch(engine::TouchPhase::Began, finger, at);
    }
    void downOn(int finger, int slotIndex) { down(finger, slot(slotIndex).position()); }
    /// Moves every listed finger to its point together, over `ms`.
    void moveTogether(const std::vector<std::pair<int, engine::Point>>& moves, double ms = 300) {
        std::map<int, engine::Point> from;
        for (const auto& [f, to] : moves) from[f] = fingers_[f];
        const int frames = std::max(1, int(ms / engine::FRAME_MS));
        for (int i = 1; i <= frames; ++i) {
            app->runFrame();
            const double t = double(i) / frames;
            for (const auto& [f, to] : moves) {
                fingers_[f] = {from[f].x + (to.x - from[f].x) * t, from[f].y + (to.y - from[f].y) * t};
                app->touch(engine::TouchPhase::Moved, f, fingers_[f]);
            }
        }
    }
    void move(int finger, engine::Point to, double ms = 300) { moveTogether({{finger, to}}, ms); }
    void up(int finger) { app->touch(engine::TouchPhase::Ended, finger, fingers_[finger]); }
    /// Takes the fruit under `finger` out of the crowd on the tree: up over
    /// the top row, out to the free lane beside the tree on `side`, and down
    /// the lane to `depth`. Only the fruit above it in its column are pushed.
    void outOfTree(int finger, Side side, double depth) {
        const double laneX = side == Side::Left ? 0.04 * W : 0.96 * W;
        move(finger, {fingers_[finger].x, 0.18 * H}, 250);
        move(finger, {laneX, 0.18 * H}, 250);
        move(finger, {laneX, depth}, 250);
    }
    /// Carries a fruit by the lane into `side`'s basket, lets it settle, and
    /// either lifts the finger or keeps holding it there.
    void dropInto(int slotIndex, Side side, double dx = 0, bool lift = true, int finger = 1) {
        downOn(finger, slotIndex);
        outOfTree(finger, side, aboveBasket(side).y);
        move(finger, aboveBasket(side, dx), 250);
        move(finger, intoBasket(side, dx), 250);
        wait(150);
        if (lift) up(finger);
    }
    /// Carries a fruit by the left lane to a point and lets go there.
    void dropAt(int slotIndex, engine::Point at, int finger = 1) {
        downOn(finger, slotIndex);
        outOfTree(finger, Side::Left, 0.64 * H);
        move(finger, {at.x, 0.64 * H}, 250);
        move(finger, at, 250);
        wait(150);
        up(finger);
    }

private:
    std::map<int, engine::Point> fingers_;
};

}  // namespace game::testing
