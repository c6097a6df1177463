#include "game/scene/game3_scene.h"

#include "game/config.h"
#include "game/match/channels.h"
#include "game/match/vocabulary.h"
#include "game/scene/pictures.h"
#include "game/scene/screen_kit.h"

namespace game {

namespace level3 {

namespace {

// A draw from lo to hi until `fits`; past the bound the first value that
// fits is taken, so a false button can never show a true value.
template <class Fits>
int drawUntil(engine::Random& random, int lo, int hi, int bound, Fits fits) {
    for (int draw = 0; draw < bound; ++draw) {
        const int v = random.range(lo, hi);
        if (fits(v)) return v;
    }
    for (int v = lo; v <= hi; ++v)
        if (fits(v)) return v;
    return lo;
}

const std::string& colourOf(int fruit) { return fruitColours().at(std::size_t(fruit - 1)); }

}  // namespace

Question chooseQuestion(engine::Random& random) {
    Question q;
    q.count = random.range(1, COUNT_KINDS);
    q.fruit = random.range(1, FRUIT_KINDS);
    q.category = Category(random.range(1, 3));
    const std::string& colour = colourOf(q.fruit);
    q.shownNumber = q.category == Category::Number
                        ? q.count
                        : drawUntil(random, 1, COUNT_KINDS, FALSE_VALUE_DRAWS, [&](int v) { return v != q.count; });
    q.shownFruit = q.category == Category::Fruit
                       ? q.fruit
                       : drawUntil(random, 1, FRUIT_KINDS, FALSE_VALUE_DRAWS, [&](int v) { return v != q.fruit; });
    q.shownColour = q.category == Category::Colour ? q.fruit
                                                   : drawUntil(random, 1, FRUIT_KINDS, FALSE_VALUE_DRAWS,
                                                               [&](int v) { return colourOf(v) != colour; });
    return q;
}

bool isTrue(const Question& question, Category category) {
    switch (category) {
        case Category::Number: return question.shownNumber == question.count;
        case Category::Fruit: return question.shownFruit == question.fruit;
        case Category::Colour: return colourOf(question.shownColour) == colourOf(question.fruit);
    }
    return false;
}

std::array<int, 3> chooseSlots(engine::Random& random) {
    std::array<int, 3> slots{};
    std::array<bool, 3> taken{};
    for (int& slot : slots) {
        slot = drawUntil(random, 1, 3, SLOT_DRAWS, [&](int s) { return !taken[std::size_t(s - 1)]; });
        taken[std::size_t(slot - 1)] = true;
    }
    return slots;
}

}  // namespace level3

namespace {

using level3::Category;

constexpr double SLOT_X[2] = {0.085 * W, 0.915 * W};
constexpr double SLOT_Y[3] = {0.63 * H, 0.73 * H, 0.83 * H};
constexpr double BUTTON_SCALE = 0.8;
constexpr double FRUIT_X[2][3] = {{0.1675 * W, 0.2475 * W, 0.3275 * W}, {0.6675 * W, 0.7475 * W, 0.8275 * W}};
constexpr double FRUIT_Y = 0.46 * H;
constexpr double FRUIT_SCALE_FROM = 0.6;
constexpr double FRUIT_SCALE_TO = 0.9;
constexpr double FRUIT_GROW_MS = 300;

// Each board sits under its three fruit slots.
constexpr double BOARD_X[2] = {0.2475 * W, 0.7475 * W};
constexpr double BOARD_Y = 0.46 * H;
constexpr double BRANCH_Y = 140;  // the top tree hangs from the top edge
constexpr double SIDE_TREE_X[2] = {0.25 * W, 0.75 * W};
constexpr double SIDE_TREE_Y = H - 210;  // standing on the bottom edge

constexpr double BEAR_X[2] = {0.25 * W, 0.75 * W};
constexpr double BEAR_Y = 0.66 * H;
constexpr double PASS_MARK_Y = 0.465 * H;
constexpr engine::Point BOMB_AT[2] = {{0.3 * W, 0.695 * H}, {0.73 * W, 0.695 * H}};
constexpr double THROW_HEIGHT = 200;
constexpr engine::Point HAND_AT[2][2] = {{{0.29 * W, 0.68 * H}, {0.24 * W, 0.68 * H}},
                                         {{0.705 * W, 0.68 * H}, {0.765 * W, 0.68 * H}}};
constexpr engine::Point BANG_AT[2] = {{0.27 * W, 0.695 * H}, {0.72 * W, 0.695 * H}};
constexpr engine::Point ROBOT_WIN_AT[2] = {{0.25 * W - 3, 0.66 * H}, {0.75 * W - 5, 0.66 * H}};

constexpr double CLOCK_Y = 0.25 * H;
constexpr double CLOCK_TENS_X = 0.5 * W - 33;
constexpr double CLOCK_ONES_X = 0.5 * W + 25;
constexpr double CLOCK_SCALE = 1.2;
constexpr double BOMB_TIME_REST_Y = 0.165 * H + 10;
constexpr double BOMB_TIME_GLIDE_MS = 1000;
constexpr int BOMB_TIME_GLIDES_AT = 11;
constexpr engine::Point COUNTDOWN_AT[2] = {{0.285 * W, 0.7 * H}, {0.71 * W, 0.7 * H}};
constexpr double DIGIT_SCALE_FROM = 0.6;
constexpr double DIGIT_SCALE_TO = 1.2;
constexpr double DIGIT_GROW_MS = 300;

constexpr double ARROW_Y = 0.6 * H;
constexpr double ARROW_FIRST_X = 0.39 * W;
constexpr double ARROW_SECOND_X = 0.61 * W;

// The robot thinks up to six ticks; after a restart in the scene where it
// starts, at most four.
constexpr int ROBOT_MAX_TICKS = 6;
constexpr int ROBOT_MAX_TICKS_AFTER_RESTART = 4;
constexpr double ROBOT_PRESS_SHOWN_MS[2] = {500, 100};  // by the robot's side

const engine::SpriteSheet BOMB_SHEET{"Pic/Game3/bumb_animation.png", 184, 160, 2};
const engine::SpriteSheet BANG_SHEET{"Pic/Game3/bang_animation.png", 400, 400, 4};
const engine::SpriteSheet ARROW_SHEET{"Pic/AllUse/arrow_animation.png", 150, 98, 3};

std::string buttonPicture(Category kind, int shown) {
    switch (kind) {
        case Category::Number: return numberButtonImage(shown);
        case Category::Fruit: return fruitButtonImage(shown);
        case Category::Colour: return colourButtonImage(shown);
    }
    return {};
}

const char* buttonThing(Category kind) {
    switch (kind) {
        case Category::Number: return "number_btn";
        case Category::Fruit: return "fruit_btn";
        case Category::Colour: return "colour_btn";
    }
    return "";
}

std::string countdownTag(Side side) { return side == Side::Left ? "img_lb_time" : "img_rb_time"; }

}  // namespace

Game3Scene::Game3Scene(engine::App& app, std::optional<Side> human)
    : app_(app),
      human_(human),
      frame_(app, *this,
             MatchSettings{.analyticsEvent = "P_KT_GAME3",
                           .multitouch = false,
                           .controls = FrameControls::CentreColumn,
                           .human = human,
                           .celebrationMs = CELEBRATION_MS,
                           .celebrateAtEnd = false,
                           // Where the robot starts, the intro stands exactly in the centre.
                           .introOffsetX = human == Side::Right ? 0.0 : 10.0}),
      timers_(app.timers()) {}

Game3Scene::~Game3Scene() = default;

void Game3Scene::enter(const engine::SceneParams&) { frame_.enter(); }

void Game3Scene::exit() { frame_.exit(); }

// ---------------------------------------------------------------- screen

void Game3Scene::buildScreen(engine::Group& group) {
    group_ = &group;
    engine::Display& display = app_.display();
    placeImage(display, &group, "Pic/AllUse/level_background.jpg", "img_bg", W / 2, H / 2);
    placeImage(display, &group, "Pic/Game3/level03_tree.png", "img_branch", W / 2, BRANCH_Y);
    placeImage(display, &group, "Pic/Game3/level03_l_tree.png", "img_l_tree", SIDE_TREE_X[0], SIDE_TREE_Y);
    placeImage(display, &group, "Pic/Game3/level03_r_tree.png", "img_r_tree", SIDE_TREE_X[1], SIDE_TREE_Y);
    placeImage(display, &group, "Pic/Game3/level03_board.png", "img_l_board", BOARD_X[0], BOARD_Y);
    placeImage(display, &group, "Pic/Game3/level03_board.png", "img_r_board", BOARD_X[1], BOARD_Y);
    buildBear(group, Side::Left);
    buildBear(group, Side::Right);

    // The bomb between the hugging bear and its hands.
    engine::SpriteSequence spin;
    spin.name = "bomb_animation";
    spin.start = 1;
    spin.count = 2;
    spin.timeMs = 1000;
    spin.loopCount = 0;
    bomb_ = display.newSprite(&group, BOMB_SHEET, {spin});
    bomb_->value = "bomb_animation";
    bomb_->x = BOMB_AT[0].x;
    bomb_->y = BOMB_AT[0].y;
    bomb_->play();
    for (Side side : {Side::Left, Side::Right})
        for (auto& hand : bear(side).hands) hand->toFront();
    for (Side side : {Side::Left, Side::Right}) bear(side).passMark->toFront();

    buildClock(group);
    showStartPoses();
    bear(Side::Right).passMark->isVisible = false;  // shown when the first intro ends

    if (human_) {
        computer_ = std::make_unique<Game3Computer>(app_, other(*human_),
                                                    Game3Computer::Hooks{.commit = [this] { computerCommit(); },
                                                                         .mayPress = [this] { return matchClock_ > 1; },
                                                                         .trueButtonY =
                                                                             [this] {
                                                                                 for (const AnswerButton& b : buttons_)
                                                                                     if (b.correct)
                                                                                         return SLOT_Y[b.slot - 1];
                                                                                 return SLOT_Y[0];
                                                                             },
                                                                         .press = [this] { computerPress(); }});
        computer_->build(group);
    }
}

void Game3Scene::buildBear(engine::Group& group, Side side) {
    engine::Display& display = app_.display();
    const std::size_t i = index(side);
    const bool robot = frame_.isComputer(side);
    const char letter = side == Side::Left ? 'l' : 'r';
    const std::string stem =
        robot ? std::string("Pic/AI/level03_") + letter + "_robot_" : std::string("Pic/Game3/level03_") + letter + "_";
    Bear& b = bear(side);
    b = {};
    b.hugBear = placeImage(display, &group, stem + "hugbears.png", sideTag(side, "hug_bear"), BEAR_X[i], BEAR_Y);
    b.passBear = placeImage(display, &group, stem + "passbears.png", sideTag(side, "pass_bear"), BEAR_X[i], BEAR_Y);

    engine::SpriteSequence hug;
    hug.name = std::string(1, letter) + "_hand_animation";
    hug.frames = {4, 3, 2, 1};
    hug.timeMs = 400;
    hug.loopCount = 1;
    hug.direction = engine::LoopDirection::Bounce;
    const engine::SpriteSheet handSheet{stem + "hugbears_hand_animation.png", 90, 70, 4};
    for (std::size_t h = 0; h < 2; ++h) {
        auto hand = display.newSprite(&group, handSheet, {hug});
        hand->value = std::string(1, letter) + "_hand_animation" + std::to_string(h + 1);
        hand->x = HAND_AT[i][h].x;
        hand->y = HAND_AT[i][h].y;
        b.hands[h] = hand;
    }
    b.passMark = placeImage(display, &group, "Pic/Game3/pass.png", sideTag(side, "pass"), BEAR_X[i], PASS_MARK_Y);
}

void Game3Scene::buildClock(engine::Group& group) {
    // The bomb-time picture frames the digits once it has glided down.
    bombTime_ = placeImage(app_.display(), &group, "Pic/Game3/bomb_time.png", "img_bomb_time", W / 2, BOMB_TIME_REST_Y);
    matchClock_ = MATCH_SECONDS;
    showMatchClock();
    for (Side side : {Side::Left, Side::Right}) showCountdownDigit(side, BEAR_SECONDS, false);
}

void Game3Scene::showStartPoses() {
    showHug(Side::Left, true);
    showHug(Side::Right, false);
    bear(Side::Left).passMark->isVisible = false;
    bear(Side::Right).passMark->isVisible = true;
    for (Side side : {Side::Left, Side::Right})
        for (auto& hand : bear(side).hands) hand->setSequence(hand->sequence());  // back on frame 4, still
}

void Game3Scene::showHug(Side side, bool hugging) {
    Bear& b = bear(side);
    b.hugBear->isVisible = hugging;
    for (auto& hand : b.hands) hand->isVisible = hugging;
    b.passBear->isVisible = !hugging;
}

void Game3Scene::playHands(Side side) {
    for (auto& hand : bear(side).hands) {
        hand->setSequence(hand->sequence());
        hand->play();
    }
}

// ---------------------------------------------------------------- turns

void Game3Scene::startMatch() {
    matchClock_ = MATCH_SECONDS;
    countdowns_ = {BEAR_SECONDS, BEAR_SECONDS};
    arrowHint_ = 1;
    turnFlags_ = {true, false};
    firstQuestion_ = true;
    const bool firstStart = !server_.isActive();
    if (firstStart) {
        server_ = engine::FrameListener(app_.frames(), [this](double) { serveQuestion(); });
        bear(Side::Right).passMark->isVisible = true;
    }
    if (!computer_) return;
    computer_->makeTicker();
    // The robot on the left answers first, and quicker after a restart.
    if (computer_->side() == Side::Left)
        computer_->startThinking(firstStart ? ROBOT_MAX_TICKS : ROBOT_MAX_TICKS_AFTER_RESTART);
}

void Game3Scene::serveQuestion() {
    for (Side side : {Side::Left, Side::Right}) {
        if (!turnFlags_[index(side)]) continue;
        turnFlags_[index(side)] = false;
        question_ = level3::chooseQuestion(app_.random());
        showQuestion(side);
        frame_.setMatchPhase(MatchPhase::Pause);
        frame_.requestControls(ControlsRequest::Enable);
        if (firstQuestion_) {
            firstQuestion_ = false;
            startMatchClock();
            showCountdownDigit(Side::Left, BEAR_SECONDS, true);
            startCountdown(Side::Left);
        }
        showArrowHint();
        return;  // one side a frame
    }
}

void Game3Scene::showQuestion(Side side) {
    engine::Display& display = app_.display();
    const std::size_t i = index(side);
    questionSide_ = side;
    for (int n = 0; n < question_.count; ++n) {
        auto picture = placeImage(display, group_, fruitImages().at(std::size_t(question_.fruit - 1)),
                                  sideTag(side, "fruit"), FRUIT_X[i][n], FRUIT_Y);
        picture->xScale = picture->yScale = FRUIT_SCALE_FROM;
        app_.tweens().to(picture, {.xScale = FRUIT_SCALE_TO, .yScale = FRUIT_SCALE_TO}, {.timeMs = FRUIT_GROW_MS});
        fruitPictures_.push_back(picture);
    }

    const std::array<int, 3> slots = level3::chooseSlots(app_.random());
    const std::array<std::pair<Category, int>, 3> shown = {std::pair{Category::Number, question_.shownNumber},
                                                           std::pair{Category::Fruit, question_.shownFruit},
                                                           std::pair{Category::Colour, question_.shownColour}};
    buttons_.clear();
    for (std::size_t b = 0; b < shown.size(); ++b) {
        const auto [kind, value] = shown[b];
        AnswerButton button{kind, value, level3::isTrue(question_, kind), slots[b], nullptr};
        button.picture = placeImage(display, group_, buttonPicture(kind, value), sideTag(side, buttonThing(kind)),
                                    SLOT_X[i], SLOT_Y[slots[b] - 1]);
        button.picture->xScale = button.picture->yScale = BUTTON_SCALE;
        if (!frame_.isComputer(side)) {
            // Any first touch event on a live button answers; once closed,
            // touches pass through to whatever lies beneath.
            button.picture->setTouchHandler([this, side, b](const engine::TouchEvent&) {
                if (!inputOpen_ || questionSide_ != side) return false;
                onAnswerTouch(side, b);
                return true;
            });
        }
        buttons_.push_back(button);
    }
    inputOpen_ = !frame_.isComputer(side);
    if (frame_.isComputer(side)) computer_->fingerToFront();
}

void Game3Scene::showArrowHint() {
    if (arrowHint_ == 0) return;
    engine::SpriteSequence sequence;
    sequence.name = "arrow_animation";
    sequence.frames = {3, 2, 1};
    sequence.timeMs = 1000;
    sequence.loopCount = 0;
    arrow_ = app_.display().newSprite(group_, ARROW_SHEET, {sequence});
    arrow_->value = "img_c_arrow";
    arrow_->x = arrowHint_ == 1 ? ARROW_FIRST_X : ARROW_SECOND_X;
    arrow_->y = ARROW_Y;
    if (arrowHint_ == 2) arrow_->xScale = -1;
    arrow_->play();
    arrowHint_ = arrowHint_ == 1 ? 2 : 0;
}

void Game3Scene::onAnswerTouch(Side side, std::size_t button) {
    app_.timers().pause(matchTimer_);
    cancelCountdown();
    drawPressed(buttons_[button]);
    inputOpen_ = false;
    frame_.requestControls(ControlsRequest::Disable);
    frame_.setMatchPhase(MatchPhase::None);
    const bool correct = buttons_[button].correct;
    timers_.after(JUDGE_DELAY_MS, [this, side, correct] { judgeAnswer(side, correct); });
}

void Game3Scene::judgeAnswer(Side side, bool correct) {
    removeArrow();
    removePressed();
    removeQuestion();
    if (correct) {
        throwBomb(other(side));
        playHands(side);
    } else {
        frame_.endMatch(other(side));
    }
}

void Game3Scene::drawPressed(const AnswerButton& button) {
    removePressed();
    const Side side = *questionSide_;
    pressed_ = placeImage(app_.display(), group_, pressed(buttonPicture(button.kind, button.shown)),
                          sideTag(side, "btn_over"), SLOT_X[index(side)], SLOT_Y[button.slot - 1]);
    pressed_->xScale = pressed_->yScale = BUTTON_SCALE;
}

void Game3Scene::removePressed() {
    if (!pressed_) return;
    pressed_->removeSelf();
    pressed_.reset();
}

void Game3Scene::removeQuestion() {
    for (AnswerButton& b : buttons_) b.picture->removeSelf();
    buttons_.clear();
    for (auto& p : fruitPictures_) p->removeSelf();
    fruitPictures_.clear();
    inputOpen_ = false;
    questionSide_.reset();
}

void Game3Scene::removeArrow() {
    if (!arrow_) return;
    arrow_->removeSelf();
    arrow_.reset();
}

// ---------------------------------------------------------------- bomb and clocks

void Game3Scene::throwBomb(Side receiver) {
    const Side thrower = other(receiver);
    frame_.setMatchPhase(MatchPhase::None);
    app_.tweens().arc(bomb_, {.from = BOMB_AT[index(thrower)],
                              .to = BOMB_AT[index(receiver)],
                              .height = THROW_HEIGHT,
                              .timeMs = THROW_MS,
                              .onComplete = [this, receiver] { onBombLanded(receiver); }});
    timers_.repeat(THROW_STEP_MS, THROW_STEPS,
                   [this, thrower, receiver](int step) { throwStep(step, thrower, receiver); });
}

void Game3Scene::throwStep(int step, Side thrower, Side receiver) {
    switch (step) {
        case 1:
            bear(receiver).passMark->isVisible = false;
            bear(thrower).passMark->isVisible = true;
            play(app_.mixer(), cue::THROW);
            break;
        case 5: showHug(thrower, false); break;
        case 8: showHug(receiver, true); break;
        case THROW_STEPS:
            countdowns_[index(receiver)] = BEAR_SECONDS;
            showCountdownDigit(receiver, BEAR_SECONDS, true);
            startCountdown(receiver);
            app_.timers().resume(matchTimer_);
            break;
        default: break;
    }
}

void Game3Scene::onBombLanded(Side receiver) {
    turnFlags_[index(receiver)] = true;
    if (computer_ && computer_->side() == receiver) computer_->startThinking(ROBOT_MAX_TICKS);
}

void Game3Scene::startMatchClock() {
    matchTimer_ = timers_.repeat(CLOCK_TICK_MS, MATCH_SECONDS, [this](int) { matchClockTick(); });
}

void Game3Scene::matchClockTick() {
    --matchClock_;
    showMatchClock();
    if (matchClock_ == BOMB_TIME_GLIDES_AT)
        app_.tweens().to(bombTime_, {.x = W / 2, .y = CLOCK_Y}, {.timeMs = BOMB_TIME_GLIDE_MS});
    if (matchClock_ > 0) return;
    // The bear in its pass pose has got rid of the bomb; the other one holds it.
    endMatchOn(bear(Side::Right).passBear->isVisible ? Side::Left : Side::Right);
}

void Game3Scene::showMatchClock() {
    auto digit = [&](engine::ImagePtr& shown, int value, const char* tag, double x) {
        if (shown) shown->removeSelf();
        shown = placeImage(app_.display(), group_, numberImage(value), tag, x, CLOCK_Y);
        shown->xScale = shown->yScale = CLOCK_SCALE;
    };
    digit(clockTens_, matchClock_ / 10, "img_tb_time1", CLOCK_TENS_X);
    digit(clockOnes_, matchClock_ % 10, "img_tb_time2", CLOCK_ONES_X);
}

void Game3Scene::startCountdown(Side side) {
    app_.timers().cancel(countdownTimer_);
    countdownSide_ = side;
    countdownTimer_ = timers_.repeat(CLOCK_TICK_MS, BEAR_SECONDS, [this, side](int) { bearCountdownTick(side); });
}

void Game3Scene::bearCountdownTick(Side side) {
    const int value = --countdowns_[index(side)];
    removeCountdownDigit(side);
    if (value > 0)
        showCountdownDigit(side, value, true);
    else
        endMatchOn(side);
}

void Game3Scene::showCountdownDigit(Side side, int value, bool shown) {
    removeCountdownDigit(side);
    const engine::Point at = COUNTDOWN_AT[index(side)];
    auto digit = placeImage(app_.display(), group_, numberImage(value), countdownTag(side), at.x, at.y);
    digit->xScale = digit->yScale = DIGIT_SCALE_FROM;
    digit->isVisible = shown;
    if (shown) app_.tweens().to(digit, {.xScale = DIGIT_SCALE_TO, .yScale = DIGIT_SCALE_TO}, {.timeMs = DIGIT_GROW_MS});
    bear(side).countdownDigit = digit;
}

void Game3Scene::removeCountdownDigit(Side side) {
    engine::ImagePtr& digit = bear(side).countdownDigit;
    if (!digit) return;
    digit->removeSelf();
    digit.reset();
}

void Game3Scene::cancelCountdown() {
    app_.timers().cancel(countdownTimer_);
    countdownTimer_ = {};
    if (countdownSide_) removeCountdownDigit(*countdownSide_);
    countdownSide_.reset();
}

void Game3Scene::endMatchOn(Side loser) {
    removeQuestion();
    frame_.endMatch(other(loser));
}

void Game3Scene::clearForEnd(Side winner) {
    const Side loser = other(winner);
    // Whatever was under way (a judgement, a throw, the robot's press) is over.
    timers_.cancelAll();
    matchTimer_ = countdownTimer_ = {};
    countdownSide_.reset();
    app_.tweens().cancelAll(*bomb_);
    turnFlags_ = {};
    removeCountdownDigit(Side::Left);
    removeCountdownDigit(Side::Right);
    removePressed();
    removeQuestion();
    removeArrow();
    clockTens_->isVisible = clockOnes_->isVisible = false;
    if (computer_) computer_->stopThinking();
    timers_.repeat(EXPLOSION_STEP_MS, EXPLOSION_STEPS,
                   [this, winner, loser](int step) { explosionStep(step, winner, loser); });
}

void Game3Scene::explosionStep(int step, Side winner, Side loser) {
    engine::Display& display = app_.display();
    Bear& l = bear(loser);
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
            bang_ = display.newSprite(group_, BANG_SHEET, {bang});
            bang_->value = "bang_animation";
            bang_->x = BANG_AT[index(loser)].x;
            bang_->y = BANG_AT[index(loser)].y;
            bang_->play();
            break;
        }
        case 4: {
            bomb_->isVisible = false;
            l.hugBear->isVisible = false;
            for (auto& hand : l.hands) hand->isVisible = false;
            const char letter = loser == Side::Left ? 'l' : 'r';
            const std::string picture = frame_.isComputer(loser)
                                            ? std::string("Pic/AI/level03_") + letter + "_robot_losebears.png"
                                            : std::string("Pic/Game3/level03_") + letter + "_losebears.png";
            l.losePicture =
                placeImage(display, group_, picture, sideTag(loser, "lose_bear"), BEAR_X[index(loser)], BEAR_Y);
            bang_->toFront();
            break;
        }
        case 5:
            bang_->removeSelf();
            bang_.reset();
            break;
        case EXPLOSION_STEPS:
            bear(winner).passMark->isVisible = false;
            bear(winner).passBear->isVisible = false;
            frame_.celebrate(winner);
            break;
        default: break;
    }
}

void Game3Scene::clearForFinish() {
    for (Bear& b : bears_) {
        if (!b.losePicture) continue;
        b.losePicture->removeSelf();
        b.losePicture.reset();
    }
}

CelebrationLayout Game3Scene::celebrationLayout(Side winner) const {
    const engine::Point bearAt{BEAR_X[index(winner)], BEAR_Y};
    const engine::Point winAt = frame_.isComputer(winner) ? ROBOT_WIN_AT[index(winner)] : bearAt;
    return {winAt, bearAt, std::nullopt};
}

// ---------------------------------------------------------------- the robot

void Game3Scene::computerCommit() {
    frame_.requestControls(ControlsRequest::Disable);
    frame_.setMatchPhase(MatchPhase::None);
}

void Game3Scene::computerPress() {
    removeArrow();
    app_.timers().pause(countdownTimer_);
    for (const AnswerButton& b : buttons_)
        if (b.correct) drawPressed(b);
    computer_->fingerToFront();
    const Side robot = computer_->side();
    timers_.after(ROBOT_PRESS_SHOWN_MS[index(robot)], [this, robot] {
        // A match clock run out meanwhile has ended the match and cancelled this.
        removePressed();
        removeQuestion();
        computerThrow();
        playHands(robot);
    });
}

void Game3Scene::computerThrow() {
    frame_.setMatchPhase(MatchPhase::None);
    computer_->stopThinking();
    app_.timers().pause(matchTimer_);
    cancelCountdown();
    throwBomb(*human_);
}

// ---------------------------------------------------------------- frame moments

void Game3Scene::freeze() {
    bomb_->pause();
    app_.timers().pause(matchTimer_);
    app_.timers().pause(countdownTimer_);
    inputOpen_ = false;
    if (computer_) computer_->pause();
}

void Game3Scene::unfreeze() {
    bomb_->play();
    app_.timers().resume(matchTimer_);
    app_.timers().resume(countdownTimer_);
    inputOpen_ = questionSide_ && !frame_.isComputer(*questionSide_);
    if (computer_) computer_->resume();
}

void Game3Scene::resetForRestart(MatchPopup) {
    timers_.cancelAll();
    matchTimer_ = countdownTimer_ = {};
    countdownSide_.reset();
    turnFlags_ = {};
    removeArrow();
    removePressed();
    removeQuestion();
    if (bang_) bang_->removeSelf();
    bang_.reset();
    clearForFinish();
    matchClock_ = MATCH_SECONDS;
    showMatchClock();
    app_.tweens().cancelAll(*bombTime_);
    bombTime_->y = BOMB_TIME_REST_Y;
    for (Side side : {Side::Left, Side::Right}) showCountdownDigit(side, BEAR_SECONDS, false);
    showStartPoses();
    app_.tweens().cancelAll(*bomb_);
    bomb_->x = BOMB_AT[0].x;
    bomb_->y = BOMB_AT[0].y;
    bomb_->isVisible = true;
    bomb_->play();
    if (computer_) computer_->stopThinking();
}

void Game3Scene::leave() {
    server_.reset();
    timers_.cancelAll();
    matchTimer_ = countdownTimer_ = {};
    countdownSide_.reset();
    if (computer_) computer_->leave();
    computer_.reset();
    buttons_.clear();
    fruitPictures_.clear();
    pressed_.reset();
    arrow_.reset();
    bears_ = {};
    bomb_.reset();
    bang_.reset();
    clockTens_.reset();
    clockOnes_.reset();
    bombTime_.reset();
    questionSide_.reset();
    turnFlags_ = {};
    inputOpen_ = false;
    group_ = nullptr;
}

}  // namespace game
