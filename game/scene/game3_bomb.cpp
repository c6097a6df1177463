/*
 * Draws the bomb, the two bears, the throw and the explosion, and reports back through the hooks
 * when a catch is due, the bomb has landed or the celebration can begin. A throw runs an arc tween
 * and a row of numbered timer steps side by side; an explosion runs on steps alone. Who holds the
 * bomb is not stored but read from which bear picture is visible, so showHug changes state as well
 * as looks. showStart breaks off either sequence and gives the bomb to the left bear.
 */
#include "game/scene/game3_bomb.h"

#include "game/config.h"
#include "game/match/channels.h"
#include "game/scene/screen_kit.h"

namespace game {

namespace {
constexpr double BEAR_X[2] = {0.25 * W, 0.75 * W};
constexpr double BEAR_Y = 0.66 * H;
constexpr double PASS_MARK_Y = 0.465 * H;
constexpr engine::Point BOMB_AT[2] = {{0.3 * W, 0.695 * H}, {0.73 * W, 0.695 * H}};
constexpr double THROW_HEIGHT = 200;
// First index the side, second the hand.
constexpr engine::Point HAND_AT[2][2] = {{{0.29 * W, 0.68 * H}, {0.24 * W, 0.68 * H}},
                                         {{0.705 * W, 0.68 * H}, {0.765 * W, 0.68 * H}}};
constexpr engine::Point BANG_AT[2] = {{0.27 * W, 0.695 * H}, {0.72 * W, 0.695 * H}};

const engine::SpriteSheet BOMB_SHEET{"Pic/Game3/bumb_animation.png", 184, 160, 2};
const engine::SpriteSheet BANG_SHEET{"Pic/Game3/bang_animation.png", 400, 400, 4};

char letterOf(Side side) { return side == Side::Left ? 'l' : 'r'; }
}  // namespace

engine::Point Game3Bomb::bearAt(Side side) { return {BEAR_X[sideIndex(side)], BEAR_Y}; }

Game3Bomb::Game3Bomb(engine::App& app, engine::Group& group, const MatchFrame& frame, Hooks hooks)
    : app_(app), group_(group), frame_(frame), hooks_(std::move(hooks)), timers_(app.timers()) {
    buildBear(Side::Left);
    buildBear(Side::Right);

    // The bomb between the hugging bear and its hands.
    engine::SpriteSequence spin;
    spin.name = "bomb_animation";
    spin.start = 1;
    spin.count = 2;
    spin.timeMs = 1000;
    spin.loopCount = 0;
    bomb_ = app.display().newSprite(&group, BOMB_SHEET, {spin});
    bomb_->value = "bomb_animation";
    // The hands were built before the bomb and would lie under it, so they are raised above it,
    // and the pass marks above them.
    for (Bear& b : bears_)
        for (auto& hand : b.hands) hand->toFront();
    for (Bear& b : bears_) b.passMark->toFront();
    // Turns the right pass mark on, so the line that hides it has to follow.
    showStart();
    bear(Side::Right).passMark->isVisible = false;  // shown when the first intro ends
}

void Game3Bomb::buildBear(Side side) {
    engine::Display& display = app_.display();
    const std::size_t i = sideIndex(side);
    const char letter = letterOf(side);
    // A left player's hugging bear comes from "Pic/Game3/level03_l_hugbears.png", a robot's on the
    // right from "Pic/AI/level03_r_robot_hugbears.png".
    const std::string stem = frame_.isComputer(side) ? std::string("Pic/AI/level03_") + letter + "_robot_"
                                                     : std::string("Pic/Game3/level03_") + letter + "_";
    Bear& b = bear(side);
    b.hugBear = placeImage(display, &group_, stem + "hugbears.png", sideTag(side, "hug_bear"), BEAR_X[i], BEAR_Y);
    b.passBear = placeImage(display, &group_, stem + "passbears.png", sideTag(side, "pass_bear"), BEAR_X[i], BEAR_Y);

    engine::SpriteSequence hug;
    hug.name = std::string(1, letter) + "_hand_animation";
    // Played once with a bounce, the frames run from 4 down to 1 and back, so the hands end as
    // they began.
    hug.frames = {4, 3, 2, 1};
    hug.timeMs = 400;
    hug.loopCount = 1;
    hug.direction = engine::LoopDirection::Bounce;
    const engine::SpriteSheet handSheet{stem + "hugbears_hand_animation.png", 90, 70, 4};
    for (std::size_t h = 0; h < 2; ++h) {
        auto hand = display.newSprite(&group_, handSheet, {hug});
        hand->value = std::string(1, letter) + "_hand_animation" + std::to_string(h + 1);
        hand->x = HAND_AT[i][h].x;
        hand->y = HAND_AT[i][h].y;
        b.hands[h] = hand;
    }
    b.passMark = placeImage(display, &group_, "Pic/Game3/pass.png", sideTag(side, "pass"), BEAR_X[i], PASS_MARK_Y);
}

// Can be called at any moment, even in mid-throw or mid-explosion. The timers go first, so that no
// leftover step changes the pictures set below.
void Game3Bomb::showStart() {
    timers_.cancelAll();
    if (bang_) bang_->removeSelf();
    bang_.reset();
    removeLosePicture();
    showHug(Side::Left, true);
    showHug(Side::Right, false);
    bear(Side::Left).passMark->isVisible = false;
    bear(Side::Right).passMark->isVisible = true;
    for (Bear& b : bears_)
        for (auto& hand : b.hands) hand->setSequence(hand->sequence());  // back on frame 4, still
    // An arc still in flight would carry the bomb away from the left bear again.
    app_.tweens().cancelAll(*bomb_);
    bomb_->x = BOMB_AT[0].x;
    bomb_->y = BOMB_AT[0].y;
    // An explosion hides the bomb and a freeze stops its spin, so both are undone here.
    bomb_->isVisible = true;
    bomb_->play();
}

void Game3Bomb::showRightPassMark() { bear(Side::Right).passMark->isVisible = true; }

// Shows either the hugging bear with its hands or the passing bear, never both. For the right bear
// this also changes what holder() answers.
void Game3Bomb::showHug(Side side, bool hugging) {
    Bear& b = bear(side);
    b.hugBear->isVisible = hugging;
    for (auto& hand : b.hands) hand->isVisible = hugging;
    b.passBear->isVisible = !hugging;
}

// Setting the sequence again rewinds it, so the hands play from the first frame even after an
// earlier run.
void Game3Bomb::playHands(Side side) {
    for (auto& hand : bear(side).hands) {
        hand->setSequence(hand->sequence());
        hand->play();
    }
}

// The answer changes during a throw: at step 8 when the bomb goes to the right, already at step 5
// when it goes to the left. After an explosion's last step it is Right whichever side lost, until
// showStart.
Side Game3Bomb::holder() const { return bear(Side::Right).passBear->isVisible ? Side::Left : Side::Right; }

// Stops only the bomb's spin; the throw's arc and the timer steps are not paused here.
void Game3Bomb::freeze() { bomb_->pause(); }

void Game3Bomb::unfreeze() { bomb_->play(); }

// The bomb starts from the spot of the receiver's rival, wherever it was before. The tween reports
// the landing and the last timer step the catch, so how the two fall together depends on THROW_MS,
// THROW_STEP_MS and THROW_STEPS.
void Game3Bomb::throwTo(Side receiver) {
    const Side thrower = other(receiver);
    tweens_.arc(bomb_, {.from = BOMB_AT[sideIndex(thrower)],
                        .to = BOMB_AT[sideIndex(receiver)],
                        .height = THROW_HEIGHT,
                        .timeMs = THROW_MS,
                        .onComplete = [this, receiver] { hooks_.landed(receiver); }});
    timers_.repeat(THROW_STEP_MS, THROW_STEPS,
                   [this, thrower, receiver](int step) { throwStep(step, thrower, receiver); });
}

// From step 5 to step 8 neither bear hugs, as the bomb is in the air. THROW_STEPS has to be above
// 8, or the receiver never gets to hug it.
void Game3Bomb::throwStep(int step, Side thrower, Side receiver) {
    switch (step) {
        case 1:
            bear(receiver).passMark->isVisible = false;
            bear(thrower).passMark->isVisible = true;
            play(app_.mixer(), cue::THROW);
            break;
        case 5: showHug(thrower, false); break;
        case 8: showHug(receiver, true); break;
        case THROW_STEPS: hooks_.catching(receiver); break;
        default: break;
    }
}

// Cancels the steps and the arc of a throw still under way, which would otherwise go on moving the
// bomb and switching bears.
void Game3Bomb::explode(Side loser) {
    timers_.cancelAll();
    app_.tweens().cancelAll(*bomb_);
    timers_.repeat(EXPLOSION_STEP_MS, EXPLOSION_STEPS, [this, loser](int step) { explosionStep(step, loser); });
}

// Steps 4 and 5 use the bang made in step 1, so the steps must run in order, and EXPLOSION_STEPS
// has to be above 5.
void Game3Bomb::explosionStep(int step, Side loser) {
    engine::Display& display = app_.display();
    Bear& l = bear(loser);
    const Side winner = other(loser);
    switch (step) {
        case 1: {
            play(app_.mixer(), cue::BOMB);
            engine::SpriteSequence bang;
            bang.name = "bang_animation";
            bang.start = 1;
            bang.count = 4;
            bang.timeMs = 500;
            bang.loopCount = 1;
            bang.direction = engine::LoopDirection::Bounce;
            bang_ = display.newSprite(&group_, BANG_SHEET, {bang});
            bang_->value = "bang_animation";
            bang_->x = BANG_AT[sideIndex(loser)].x;
            bang_->y = BANG_AT[sideIndex(loser)].y;
            bang_->play();
            break;
        }
        case 4: {
            bomb_->isVisible = false;
            // Only the hugging picture and the hands are hidden, so the loser must be the bear
            // holding the bomb; a passing picture would stay visible behind the losing one.
            l.hugBear->isVisible = false;
            for (auto& hand : l.hands) hand->isVisible = false;
            const char letter = letterOf(loser);
            const std::string picture = frame_.isComputer(loser)
                                            ? std::string("Pic/AI/level03_") + letter + "_robot_losebears.png"
                                            : std::string("Pic/Game3/level03_") + letter + "_losebears.png";
            l.losePicture =
                placeImage(display, &group_, picture, sideTag(loser, "lose_bear"), BEAR_X[sideIndex(loser)], BEAR_Y);
            // The losing picture was placed after the bang and would cover it.
            bang_->toFront();
            break;
        }
        case 5:
            bang_->removeSelf();
            bang_.reset();
            break;
        case EXPLOSION_STEPS:
            // Clears the winner's place before the celebration; the losing picture stays until
            // removeLosePicture.
            bear(winner).passMark->isVisible = false;
            bear(winner).passBear->isVisible = false;
            hooks_.celebrate(winner);
            break;
        default: break;
    }
}

// Looks at both bears, since the loser is not remembered, and does nothing where there is no
// picture.
void Game3Bomb::removeLosePicture() {
    for (Bear& b : bears_) {
        if (!b.losePicture) continue;
        b.losePicture->removeSelf();
        b.losePicture.reset();
    }
}

}  // namespace game
