/*
 * Runs the thief's sequence as a numbered series of timer steps over the round's own slot list. A
 * roll may start a repeating timer; its first step picks an asked fruit, marks the slot stolen and
 * makes three sprites, and later steps swap those sprites and move the fruit along with them. The
 * tweens run beside the timer rather than driving it, so their durations and the step length have
 * to agree. Physics, touch, judging and refilling are left to the round, through the hooks.
 */
#include "game/scene/game1_thief.h"

#include "game/config.h"
#include "game/scene/game1_rules.h"

namespace game {

namespace {

constexpr int TARGET_DRAWS = 10000;
constexpr double BASELINE_Y = 0.77 * H;  // the height of the basket areas
constexpr double SPRITE_HEIGHT = 260;
constexpr double JUMP_CLEARANCE = 125;
// At 500 ms a step these fill the gaps between steps: the walk lasts from step 1 to 4, the jump
// from 4 to 6, the drop from 5 to 6 and the run from 6 to 9. Changing one means changing step()
// too.
constexpr double WALK_MS = 1500;
constexpr double JUMP_MS = 1000;
constexpr double DROP_MS = 500;
constexpr double RUN_MS = 1500;

const char* WALK_SHEET = "Pic/Game1/thief_bear_walk_animation.png";
const char* GET_SHEET = "Pic/Game1/thief_bear_get_animation.png";

// Where a thief goes, by the side he comes from; the fruit lands a little
// further ahead of him on the right-hand run than on the left-hand one.
struct Route {
    double startX;
    double xScale;  // mirrored to face right
    double walkBy;  // his stop beside the target, from the target's x
    double jumpBy;  // where he lands, and starts running, from the target's x
    double fruitLandBy;
    double offX;        // he runs off to
    double carryAhead;  // the fruit rides this far ahead of him
};
// jumpBy plus carryAhead equals fruitLandBy, here 100 + 54 = 154 and -100 - 58 = -158; so bear and
// fruit run the same distance in the same time and the gap between them holds.
constexpr Route FROM_LEFT{-0.1 * W, -1, -200, 100, 154, 1.1 * W, 54};
constexpr Route FROM_RIGHT{1.1 * W, 1, 200, -100, -158, -0.1 * W, -58};

const Route& routeFrom(Side side) { return side == Side::Left ? FROM_LEFT : FROM_RIGHT; }

}  // namespace

Game1Thief::Game1Thief(engine::App& app, engine::Group& group, std::vector<FruitSlot>& slots,
                       const FruitQuestion& question, double stepMs, Hooks hooks)
    : app_(app),
      slots_(slots),
      question_(question),
      stepMs_(stepMs),
      hooks_(std::move(hooks)),
      group_(group),
      timers_(app.timers()) {}

Game1Thief::~Game1Thief() { stop(); }

void Game1Thief::roll() {
    if (isRunning()) return;  // one sequence at a time: he is still busy with the last one
    const int draw = app_.random().range(1, 3);
    if (draw == 2) start(Side::Left);
    if (draw == 3) start(Side::Right);
}

void Game1Thief::start(Side from) {
    stop();
    from_ = from;
    // stop() leaves the last target in place, so it is cleared here; otherwise a sequence that
    // finds no fruit would act on the old slot.
    target_ = -1;
    stepTimer_ = timers_.repeat(stepMs_, STEPS, [this](int k) { step(k); });
}

bool Game1Thief::isRunning() const { return app_.timers().isActive(stepTimer_); }

// Leaves the slot marked stolen and its fruit where it is; the visit removes that fruit itself
// after stopping him.
void Game1Thief::stop() {
    timers_.cancelAll();
    stepTimer_ = {};
    removeSprites();
}

void Game1Thief::removeSprites() {
    for (engine::SpritePtr* s : {&walk_, &grab_, &run_}) {
        if (*s) (*s)->removeSelf();
        s->reset();
    }
}

void Game1Thief::step(int k) {
    // A skipped step is not made up later; if step 1 is skipped, target_ stays -1 and the rest of
    // the sequence does nothing.
    if (!hooks_.playing()) return;
    if (k == 1) {
        chooseTarget();
        return;
    }
    if (target_ < 0) return;  // nothing to take: he stays away this time
    FruitSlot& slot = slots_[std::size_t(target_)];
    const Route& route = routeFrom(from_);
    engine::TweenSet& tweens = tweens_;
    const double tx = targetAt_.x;
    switch (k) {
        case 4:
            walk_->pause();
            walk_->isVisible = false;
            grab_->isVisible = true;
            grab_->play();
            if (slot.image) slot.image->toFront();
            // The higher the fruit hangs, the higher the jump: one at y = H - 500 gives 500 - 130
            // - 125 = 245.
            tweens.arc(grab_, {.from = {tx + route.walkBy, BASELINE_Y},
                               .to = {tx + route.jumpBy, BASELINE_Y},
                               .height = H - targetAt_.y - SPRITE_HEIGHT / 2 - JUMP_CLEARANCE,
                               .timeMs = JUMP_MS});
            break;
        case 5:
            if (slot.image)
                tweens.arc(
                    slot.image,
                    {.from = targetAt_, .to = {tx + route.fruitLandBy, BASELINE_Y}, .height = 0, .timeMs = DROP_MS});
            break;
        case 6:
            grab_->isVisible = false;
            run_->isVisible = true;
            run_->play();
            tweens.to(run_, {.x = route.offX},
                      {.timeMs = RUN_MS, .onComplete = [this] { hooks_.judge(other(from_)); }});
            if (slot.image) {
                // He has caught it: from here it rides with him.
                app_.tweens().cancelAll(*slot.image);
                slot.image->x = tx + route.fruitLandBy;
                slot.image->y = BASELINE_Y;
                slot.image->toFront();
                tweens.to(slot.image, {.x = route.offX + route.carryAhead}, {.timeMs = RUN_MS});
            }
            break;
        // The refill makes the slot afresh, which also clears its stolen mark.
        case 9: hooks_.respawn(target_); break;
        default: break;  // he walks, jumps or runs on
    }
}

void Game1Thief::chooseTarget() {
    // Bounded, so a tree with no fit fruit ends the search with target_ still -1 instead of
    // looping forever.
    for (int draw = 0; draw < TARGET_DRAWS; ++draw) {
        const int i = app_.random().range(1, game1::SLOT_COUNT) - 1;
        const FruitSlot& s = slots_[std::size_t(i)];
        if (s.isEmpty() || s.held || s.inBasket || s.withering || s.stolen) continue;
        if (!game1::isAsked(question_, s.kind())) continue;
        target_ = i;
        break;
    }
    if (target_ < 0) return;
    FruitSlot& slot = slots_[std::size_t(target_)];
    slot.stolen = true;
    // Kept because the fruit moves later, while the whole route is measured from where it hung.
    targetAt_ = slot.position();
    hooks_.seize(target_);
    makeSprites();
    const Route& route = routeFrom(from_);
    walk_->play();
    tweens_.to(walk_, {.x = targetAt_.x + route.walkBy},
               {.timeMs = WALK_MS, .onComplete = [this] { hooks_.judge(from_); }});
}

void Game1Thief::makeSprites() {
    removeSprites();
    const Route& route = routeFrom(from_);
    // Each sprite waits where its part begins: the grab where the walk stops, the run where the
    // jump lands.
    walk_ = makeSprite(WALK_SHEET, "thief_animation1", {1, 2}, 300, 0, route.startX, "img_c_thief_walk");
    grab_ = makeSprite(GET_SHEET, "thief_animation2", {2, 1}, 500, 1, targetAt_.x + route.walkBy, "img_c_thief_get");
    run_ = makeSprite(GET_SHEET, "thief_animation3", {2, 1}, 500, 0, targetAt_.x + route.jumpBy, "img_c_thief_run");
    grab_->isVisible = run_->isVisible = false;
}

engine::SpritePtr Game1Thief::makeSprite(const char* sheet, const char* sequence, std::vector<int> frames, double ms,
                                         int loops, double x, const char* tag) {
    engine::SpriteSequence s;
    s.name = sequence;
    s.frames = std::move(frames);
    s.timeMs = ms;
    s.loopCount = loops;
    auto sprite = app_.display().newSprite(&group_, {sheet, 210, 260, 2}, {s});
    sprite->value = tag;
    sprite->x = x;
    sprite->y = BASELINE_Y;
    sprite->xScale = routeFrom(from_).xScale;
    return sprite;
}

}  // namespace game
