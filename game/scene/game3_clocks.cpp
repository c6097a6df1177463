/*
 * Counts down a bomb match and draws what is left as digit pictures. Two repeating timers share
 * one tick length: the match clock, and the countdown of whichever bear holds the bomb. Each tick
 * lowers a number, swaps its pictures and, at zero, calls a hook so that the owner can end the
 * match. reset() has to come before a new match, since stop() drops the timers and hides or
 * removes the digits. Pausing keeps a timer and its digit, while cancelling gives up both.
 */
#include "game/scene/game3_clocks.h"

#include "game/config.h"
#include "game/match/vocabulary.h"
#include "game/scene/screen_kit.h"

namespace game {

namespace {
constexpr double CLOCK_Y = 0.25 * H;
constexpr double CLOCK_TENS_X = 0.5 * W - 33;
constexpr double CLOCK_ONES_X = 0.5 * W + 25;
constexpr double CLOCK_SCALE = 1.2;
constexpr double BOMB_TIME_REST_Y = 0.165 * H + 10;
constexpr double BOMB_TIME_GLIDE_MS = 1000;
constexpr engine::Point COUNTDOWN_AT[2] = {{0.285 * W, 0.7 * H}, {0.71 * W, 0.7 * H}};
constexpr double DIGIT_SCALE_FROM = 0.6;
constexpr double DIGIT_SCALE_TO = 1.2;
constexpr double DIGIT_GROW_MS = 300;

std::string countdownTag(Side side) { return side == Side::Left ? "img_lb_time" : "img_rb_time"; }
}  // namespace

Game3Clocks::Game3Clocks(engine::App& app, engine::Group& group, int bearSeconds, Hooks hooks, double tickMs)
    : app_(app),
      group_(group),
      bearSeconds_(bearSeconds),
      hooks_(std::move(hooks)),
      tickMs_(tickMs),
      timers_(app.timers()) {
    bombTime_ = placeImage(app.display(), &group, "Pic/Game3/bomb_time.png", "img_bomb_time", W / 2, BOMB_TIME_REST_Y);
    reset();
}

void Game3Clocks::reset() {
    // Timers go first so that no old tick lowers the fresh values. This also runs from the
    // constructor, which must place bombTime_ before calling it.
    timers_.cancelAll();
    matchTimer_ = countdownTimer_ = {};
    countdownSide_.reset();
    matchClock_ = MATCH_SECONDS;
    countdowns_ = {bearSeconds_, bearSeconds_};
    showMatchClock();
    // A glide still under way would go on moving the picture after its y is put back.
    app_.tweens().cancelAll(*bombTime_);
    bombTime_->y = BOMB_TIME_REST_Y;
    for (Side side : {Side::Left, Side::Right}) showCountdownDigit(side, bearSeconds_, false);
}

void Game3Clocks::startMatchClock() {
    matchTimer_ = timers_.repeat(tickMs_, MATCH_SECONDS, [this](int) { matchClockTick(); });
}

void Game3Clocks::pauseMatchClock() { app_.timers().pause(matchTimer_); }

void Game3Clocks::resumeMatchClock() { app_.timers().resume(matchTimer_); }

void Game3Clocks::matchClockTick() {
    --matchClock_;
    showMatchClock();
    // The ninth tick turns 20 into 11, and the picture then drops to CLOCK_Y, the height of the
    // digits themselves.
    if (matchClock_ == GLIDE_AT) tweens_.to(bombTime_, {.x = W / 2, .y = CLOCK_Y}, {.timeMs = BOMB_TIME_GLIDE_MS});
    if (matchClock_ == 0) hooks_.matchClockOut();
}

void Game3Clocks::showMatchClock() {
    // Swaps one digit picture. The pointer is null on the first call, so there is nothing to
    // remove then. Values below ten keep a leading zero: 9 shows as 0 and 9.
    auto digit = [&](engine::ImagePtr& shown, int value, const char* tag, double x) {
        if (shown) shown->removeSelf();
        shown = placeImage(app_.display(), &group_, numberImage(value), tag, x, CLOCK_Y);
        shown->xScale = shown->yScale = CLOCK_SCALE;
    };
    digit(tens_, matchClock_ / 10, "img_tb_time1", CLOCK_TENS_X);
    digit(ones_, matchClock_ % 10, "img_tb_time2", CLOCK_ONES_X);
}

void Game3Clocks::startCountdown(Side side) {
    // Cancelling before anything is set keeps to one running countdown, even if the other bear's
    // was still going.
    cancelCountdown();
    countdowns_[sideIndex(side)] = bearSeconds_;
    showCountdownDigit(side, bearSeconds_, true);
    countdownSide_ = side;
    countdownTimer_ = timers_.repeat(tickMs_, bearSeconds_, [this, side](int) { countdownTick(side); });
}

void Game3Clocks::pauseCountdown() { app_.timers().pause(countdownTimer_); }

void Game3Clocks::resumeCountdown() { app_.timers().resume(countdownTimer_); }

void Game3Clocks::cancelCountdown() {
    timers_.cancel(countdownTimer_);
    countdownTimer_ = {};
    // Removes the digit of the side that was running; the other bear's hidden digit from reset()
    // stays.
    if (countdownSide_) removeCountdownDigit(*countdownSide_);
    countdownSide_.reset();
}

void Game3Clocks::countdownTick(Side side) {
    // The timer repeats bearSeconds_ times, so it runs out on the tick that reaches zero. From 7,
    // six ticks show 6 down to 1, and the seventh leaves no digit and calls the hook.
    const int value = --countdowns_[sideIndex(side)];
    removeCountdownDigit(side);
    if (value > 0)
        showCountdownDigit(side, value, true);
    else
        hooks_.countdownOut(side);
}

void Game3Clocks::showCountdownDigit(Side side, int value, bool shown) {
    removeCountdownDigit(side);
    const engine::Point at = COUNTDOWN_AT[sideIndex(side)];
    auto digit = placeImage(app_.display(), &group_, numberImage(value), countdownTag(side), at.x, at.y);
    digit->xScale = digit->yScale = DIGIT_SCALE_FROM;
    digit->isVisible = shown;
    // A hidden digit gets no tween and waits at the small scale; startCountdown() replaces it with
    // a growing one.
    if (shown) tweens_.to(digit, {.xScale = DIGIT_SCALE_TO, .yScale = DIGIT_SCALE_TO}, {.timeMs = DIGIT_GROW_MS});
    countdownDigits_[sideIndex(side)] = digit;
}

void Game3Clocks::removeCountdownDigit(Side side) {
    engine::ImagePtr& digit = countdownDigits_[sideIndex(side)];
    if (!digit) return;
    digit->removeSelf();
    digit.reset();
}

void Game3Clocks::stop() {
    timers_.cancelAll();
    matchTimer_ = countdownTimer_ = {};
    countdownSide_.reset();
    for (Side side : {Side::Left, Side::Right}) removeCountdownDigit(side);
    // Hidden, not removed: the pointers stay valid, and showMatchClock() replaces both pictures at
    // the next reset().
    tens_->isVisible = ones_->isVisible = false;
}

}  // namespace game
