/*
 * Plays the robot's side of a yes or no question on a repeating tick. think sets the number of
 * ticks to wait and starts or resumes the ticker; each tick moves the visible finger to the other
 * button, and at the set count the finger rests on the right answer and onPress_ reports it. build
 * must run before think, which uses the fingers unchecked. The ticker lives in the timer set
 * passed in by the owner.
 */
#include "game/sceneai/game2_computer.h"

#include <algorithm>

#include "game/config.h"
#include "game/scene/screen_kit.h"

namespace game {

namespace {
constexpr double FINGER_RIGHT_OF_BUTTON = 0.07 * W;
constexpr double FINGER_Y = 0.85 * H - 10;
constexpr int HURRY_TICKS = 2;
}  // namespace

Game2Computer::Game2Computer(engine::App& app, engine::TimerSet& timers, const AgePace& pace,
                             std::function<void(bool yes)> onPress, int graceTicks)
    : app_(app), timers_(timers), pace_(pace), onPress_(std::move(onPress)), graceTicks_(graceTicks) {}

void Game2Computer::build(engine::Group& group, double yesButtonX, double noButtonX) {
    auto finger = [&](const char* tag, double buttonX) {
        return placeRobotFinger(app_.display(), &group, tag, buttonX + FINGER_RIGHT_OF_BUTTON, FINGER_Y);
    };
    yesFinger_ = finger("img_finger_yes", yesButtonX);
    noFinger_ = finger("img_finger_no", noButtonX);
}

void Game2Computer::think(int terms, int humanScore, bool rightIsYes) {
    // The youngest players' robot stops speeding up after a few points.
    const int score = pace_.robotSpeedUpUntilScore ? std::min(humanScore, *pace_.robotSpeedUpUntilScore) : humanScore;
    thinkTicks_ = thinkTicksFor(terms, score) + graceTicks_;
    thinkCounter_ = 0;
    rightIsYes_ = rightIsYes;
    yesFinger_->isVisible = true;
    noFinger_->isVisible = false;
    // Made once; later questions resume it, so the first tick of a question
    // comes after what was left of the period it was paused in.
    if (timers_.scheduler().isActive(thinkTicker_))
        timers_.scheduler().resume(thinkTicker_);
    else
        thinkTicker_ = timers_.repeat(pace_.robotTickMs, engine::FOREVER, [this](int) { computerThinkTick(); });
}

void Game2Computer::pause() { timers_.scheduler().pause(thinkTicker_); }

void Game2Computer::resume() { timers_.scheduler().resume(thinkTicker_); }

void Game2Computer::hurry() {
    // Jumps to two ticks before the press but does not go back: of 10 ticks with 4 gone, the
    // counter becomes 8; with 9 gone it stays.
    if (thinkCounter_ < thinkTicks_ - HURRY_TICKS) thinkCounter_ = thinkTicks_ - HURRY_TICKS;
}

void Game2Computer::hideFingers() {
    // The checks allow a call before build has made the fingers.
    if (yesFinger_) yesFinger_->isVisible = false;
    if (noFinger_) noFinger_->isVisible = false;
}

void Game2Computer::computerThinkTick() {
    ++thinkCounter_;
    if (thinkCounter_ == thinkTicks_) {
        // Pausing comes before onPress_, so if the callback asks the next question through think,
        // the ticker it resumes is not paused again afterwards.
        pause();
        yesFinger_->isVisible = rightIsYes_;
        noFinger_->isVisible = !rightIsYes_;
        onPress_(rightIsYes_);
        return;
    }
    // With both fingers hidden neither branch applies, so after hideFingers the ticks still count
    // but show nothing until the press.
    if (yesFinger_->isVisible) {
        yesFinger_->isVisible = false;
        noFinger_->isVisible = true;
    } else if (noFinger_->isVisible) {
        noFinger_->isVisible = false;
        yesFinger_->isVisible = true;
    }
}

}  // namespace game
