/*
 * Plays the robot's turn as a run of ticks that sweep a finger down and up, ending in a glide onto
 * the true button. startThinking() draws the length of the turn and resumes the ticker,
 * computerThinkTick() counts up to it, and the scene is reached through the hooks alone. build()
 * must come before startThinking(), which uses the finger unchecked.
 */
#include "game/sceneai/game3_computer.h"

#include "game/config.h"
#include "game/scene/screen_kit.h"

namespace game {

namespace {
constexpr double FINGER_HOME_Y = 0.66 * H;
constexpr double FINGER_LOW_Y = 0.86 * H;
// Beside the robot's column, on its board's side.
constexpr double FINGER_HOME_X_RIGHT = 0.845 * W;
constexpr double FINGER_HOME_X_LEFT = 0.165 * W;
constexpr double FINGER_TURN_RIGHT = 60;
constexpr double SWEEP_MS = 1000;
constexpr double GLIDE_TO_PRESS_MS = 500;
constexpr double PRESS_BELOW_BUTTON = 0.03 * H;
}  // namespace

Game3Computer::Game3Computer(engine::App& app, engine::TimerSet& timers, Side side, const AgePace& pace, Hooks hooks,
                             int graceTicks)
    : app_(app), timers_(timers), side_(side), pace_(pace), hooks_(std::move(hooks)), graceTicks_(graceTicks) {}

void Game3Computer::build(engine::Group& group) {
    const bool right = side_ == Side::Right;
    finger_ = placeRobotFinger(app_.display(), &group, "img_finger", right ? FINGER_HOME_X_RIGHT : FINGER_HOME_X_LEFT,
                               FINGER_HOME_Y);
    finger_->rotation = right ? FINGER_TURN_RIGHT : 0;
}

void Game3Computer::makeTicker() {
    if (thinkTicker_) return;
    thinkTicker_ = timers_.repeat(pace_.robotTickMs, engine::FOREVER, [this](int) { computerThinkTick(); });
    timers_.scheduler().pause(thinkTicker_);
}

void Game3Computer::startThinking(int maxTicks) {
    makeTicker();
    app_.tweens().cancelAll(*finger_);
    finger_->y = FINGER_HOME_Y;
    finger_->isVisible = true;
    // With maxTicks 4 and a grace of 2 the turn ends on a tick from 3 to 6.
    thinkTicks_ = app_.random().range(1, maxTicks) + graceTicks_;
    tickCount_ = 0;
    thinking_ = true;
    timers_.scheduler().resume(thinkTicker_);
}

void Game3Computer::stopThinking() {
    hideFinger();
    tickCount_ = 0;
    thinking_ = false;
    timers_.scheduler().pause(thinkTicker_);
}

void Game3Computer::pause() { timers_.scheduler().pause(thinkTicker_); }

void Game3Computer::resume() {
    // After a commitment or stopThinking() there is no turn to carry on, so the ticker stays held.
    if (thinking_) timers_.scheduler().resume(thinkTicker_);
}

void Game3Computer::fingerToFront() {
    if (finger_) finger_->toFront();
}

void Game3Computer::hideFinger() {
    if (!finger_) return;
    app_.tweens().cancelAll(*finger_);
    finger_->isVisible = false;
}

void Game3Computer::glideTo(double y, double ms, std::function<void()> then) {
    // The glide under way goes first, or two tweens would pull y different ways.
    app_.tweens().cancelAll(*finger_);
    tweens_.to(finger_, {.y = y}, {.timeMs = ms, .onComplete = std::move(then)});
}

void Game3Computer::computerThinkTick() {
    ++tickCount_;
    // Equality matters: when mayPress() refuses, the count runs past thinkTicks_, so later ticks
    // only sweep and neither hook is asked again this turn.
    if (tickCount_ == thinkTicks_) {
        hooks_.commit();
        // Too late to press: the robot sweeps on until its bomb goes off.
        if (!hooks_.mayPress()) return;
        thinking_ = false;
        timers_.scheduler().pause(thinkTicker_);
        glideTo(hooks_.trueButtonY() + PRESS_BELOW_BUTTON, GLIDE_TO_PRESS_MS, hooks_.press);
        return;
    }
    // Odd ticks sweep down, even ones home: with thinkTicks_ at 3, tick 1 goes low, tick 2 home
    // and tick 3 commits.
    glideTo(tickCount_ % 2 == 1 ? FINGER_LOW_Y : FINGER_HOME_Y, SWEEP_MS, nullptr);
}

}  // namespace game
