/*
 * Runs the turns of a bomb match, for two players or one against the robot. A frame listener
 * serves a question to the side whose turn flag is set. A right answer throws the bomb, whose
 * hooks start the receiver's countdown and then set the receiver's flag, which brings the next
 * question. A wrong answer or a clock at zero ends the match through the frame, which calls back
 * to clear the play and set off the explosion. State of a single match lives in match_, so
 * dropping it cancels the pending judgement or robot press.
 */
#include "game/scene/game3_visit.h"

#include "game/config.h"
#include "game/match/switch_grace.h"
#include "game/scene/screen_kit.h"

namespace game {

namespace {

// What a switch scans while the bomb is held: three answers, stop, sound.
constexpr int LEVEL3_SWITCH_STOPS = 5;

// Each board sits under its three fruit slots.
constexpr double BOARD_X[2] = {0.2475 * W, 0.7475 * W};
constexpr double BOARD_Y = 0.46 * H;
constexpr double BRANCH_Y = 140;  // the top tree hangs from the top edge
constexpr double SIDE_TREE_X[2] = {0.25 * W, 0.75 * W};
constexpr double SIDE_TREE_Y = H - 210;  // standing on the bottom edge

constexpr engine::Point ROBOT_WIN_AT[2] = {{0.25 * W - 3, 0.66 * H}, {0.75 * W - 5, 0.66 * H}};

constexpr double ARROW_Y = 0.6 * H;
constexpr double ARROW_FIRST_X = 0.39 * W;
constexpr double ARROW_SECOND_X = 0.61 * W;

// The robot thinks up to six ticks; after a restart in the scene where it
// starts, at most four.
constexpr int ROBOT_MAX_TICKS = 6;
constexpr int ROBOT_MAX_TICKS_AFTER_RESTART = 4;
constexpr double ROBOT_PRESS_SHOWN_MS[2] = {500, 100};  // by the robot's side

}  // namespace

// The arrow is a picture on the shared group, so it has to be taken down when the match is dropped
// with a hint still showing.
Game3Visit::Match::~Match() {
    if (arrow) arrow->removeSelf();
}

Game3Visit::Backdrop::Backdrop(engine::Display& display, engine::Group& group) {
    placeImage(display, &group, "Pic/AllUse/level_background.jpg", "img_bg", W / 2, H / 2);
    placeImage(display, &group, "Pic/Game3/level03_tree.png", "img_branch", W / 2, BRANCH_Y);
    placeImage(display, &group, "Pic/Game3/level03_l_tree.png", "img_l_tree", SIDE_TREE_X[0], SIDE_TREE_Y);
    placeImage(display, &group, "Pic/Game3/level03_r_tree.png", "img_r_tree", SIDE_TREE_X[1], SIDE_TREE_Y);
    placeImage(display, &group, "Pic/Game3/level03_board.png", "img_l_board", BOARD_X[0], BOARD_Y);
    placeImage(display, &group, "Pic/Game3/level03_board.png", "img_r_board", BOARD_X[1], BOARD_Y);
}

// The bomb's hooks use clocks_ and the clocks' hooks use bomb_, so neither may fire while the
// visit is being built. The switch grace is spread over the ticks: 3500 ms over 7 seconds makes
// each tick 1500 ms and the countdown 10500 ms. The match clock shares that tick, so its 20 ticks
// then take 30 seconds.
Game3Visit::Game3Visit(engine::App& app, MatchFrame& frame, engine::Group& group, const AgePace& pace)
    : app_(app),
      frame_(frame),
      group_(group),
      timers_(app.timers()),
      backdrop_(app.display(), group),
      bomb_(app, group, frame,
            {.catching =
                 [this](Side receiver) {
                     clocks_.startCountdown(receiver);
                     clocks_.resumeMatchClock();
                 },
             .landed = [this](Side receiver) { onBombLanded(receiver); },
             .celebrate = [this](Side winner) { frame_.celebrate(winner); }}),
      clocks_(
          app, group, pace.bombSeconds,
          {.matchClockOut = [this] { endMatchOn(bomb_.holder()); },
           .countdownOut = [this](Side holder) { endMatchOn(holder); }},
          // A switch player's countdown is longer by one whole scan of the answers.
          Game3Clocks::TICK_MS + switchGraceMs(frame.settings().gameSettings, LEVEL3_SWITCH_STOPS) / pace.bombSeconds) {
    // With two players computer_ stays null, which is why the code below tests it.
    if (!frame.settings().human) return;
    // The robot may press while the match clock shows 2 or more. It can start thinking before its
    // question is served, so with no question up its target falls back to slot 1.
    const Game3Computer::Hooks hooks{
        .commit = [this] { computerCommit(); },
        .mayPress = [this] { return clocks_.matchClock() > 1; },
        .trueButtonY =
            [this] {
                const bool asked = match_ && match_->question;
                return Game3Question::slotY(asked ? match_->question->trueButton().slot : 1);
            },
        .press = [this] { computerPress(); }};
    computer_ = std::make_unique<Game3Computer>(
        app, timers_, other(*frame.settings().human), pace, hooks,
        switchGraceTicks(frame.settings().gameSettings, LEVEL3_SWITCH_STOPS, pace.robotTickMs));
    computer_->build(group);
}

// ---------------------------------------------------------------- turns

void Game3Visit::startMatch() {
    // The listener is made once and outlives single matches, so an inactive one marks the first
    // start of this visit.
    const bool firstStart = !server_.isActive();
    // Replacing the match also drops the old one's question, arrow and timers.
    match_ = std::make_unique<Match>(app_.timers());
    if (firstStart) {
        server_ = engine::FrameListener(app_.frames(), [this](double) { serveQuestion(); });
        bomb_.showRightPassMark();
    }
    if (!computer_) return;
    computer_->makeTicker();
    // The robot on the left answers first, and quicker after a restart.
    if (computer_->side() == Side::Left)
        computer_->startThinking(firstStart ? ROBOT_MAX_TICKS : ROBOT_MAX_TICKS_AFTER_RESTART);
}

void Game3Visit::serveQuestion() {
    // The listener keeps running between matches; with no match there is nobody to serve.
    if (!match_) return;
    for (Side side : {Side::Left, Side::Right}) {
        if (!match_->turnFlags[sideIndex(side)]) continue;
        // Cleared at once, or the next frame would serve the same turn again.
        match_->turnFlags[sideIndex(side)] = false;
        served_ = level3::chooseQuestion(app_.random());
        const bool robot = frame_.isComputer(side);
        std::function<void(const Game3Question::AnswerButton&)> onTouch;
        if (!robot) onTouch = [this, side](const Game3Question::AnswerButton& b) { onAnswerTouch(side, b); };
        match_->question =
            std::make_unique<Game3Question>(app_, frame_.controls(), group_, side, served_, std::move(onTouch));
        // The new buttons were placed after the finger, so it is raised above them.
        if (robot) computer_->fingerToFront();
        frame_.setMatchPhase(MatchPhase::Pause);
        frame_.requestControls(ControlsRequest::Enable);
        // The first turn has no throw before it, so both clocks start here. In later turns the
        // throw's catching hook starts the countdown and lets the match clock go on.
        if (match_->firstQuestion) {
            match_->firstQuestion = false;
            clocks_.startMatchClock();
            clocks_.startCountdown(Side::Left);
        }
        showArrowHint();
        return;  // one side a frame
    }
}

// Steps through the hints one question at a time: 1 shows the first arrow and moves on to 2, 2
// shows the second with the last argument true and moves on to 0, and 0 shows none from then on.
void Game3Visit::showArrowHint() {
    int& hint = match_->arrowHint;
    if (hint == 0) return;
    match_->arrow =
        placeHintArrow(app_.display(), group_, hint == 1 ? ARROW_FIRST_X : ARROW_SECOND_X, ARROW_Y, hint == 2);
    hint = hint == 1 ? 2 : 0;
}

void Game3Visit::removeArrow() {
    if (!match_->arrow) return;
    match_->arrow->removeSelf();
    match_->arrow.reset();
}

void Game3Visit::onAnswerTouch(Side side, const Game3Question::AnswerButton& button) {
    // The match clock is only held, because the throw resumes it on its last step. The countdown
    // is cancelled, since a right answer hands the next one to the other bear.
    clocks_.pauseMatchClock();
    clocks_.cancelCountdown();
    match_->question->drawPressed(button);
    match_->question->setInputOpen(false);
    frame_.requestControls(ControlsRequest::Disable);
    frame_.setMatchPhase(MatchPhase::None);
    // Copied now because the button belongs to the question, which judgeAnswer() destroys.
    const bool correct = button.correct;
    const SkillKind drilled = button.kind == level3::Category::Number  ? SkillKind::Count
                              : button.kind == level3::Category::Fruit ? SkillKind::Fruit
                                                                       : SkillKind::Colour;
    // Records what was asked, not what the button showed. For two pictures of fruit 4, the number
    // button records Count with 2, and the fruit and colour buttons record their skill with 4.
    frame_.recordAnswer(side, {drilled, drilled == SkillKind::Count ? served_.count : served_.fruit}, correct);
    // On the match's own timers, so a match that ends first takes the judgement with it.
    match_->timers.after(JUDGE_DELAY_MS, [this, side, correct] { judgeAnswer(side, correct); });
}

void Game3Visit::judgeAnswer(Side side, bool correct) {
    removeArrow();
    // The question goes whether the answer was right or wrong; the receiver gets a new one after
    // the bomb lands.
    match_->question.reset();
    if (correct) {
        throwTo(other(side));
        bomb_.playHands(side);
    } else {
        frame_.endMatch(other(side));
    }
}

void Game3Visit::throwTo(Side receiver) {
    frame_.setMatchPhase(MatchPhase::None);
    bomb_.throwTo(receiver);
}

void Game3Visit::onBombLanded(Side receiver) {
    // The match may be over by the time the bomb arrives.
    if (!match_) return;
    // The next frame's serveQuestion() picks this up. The receiver's countdown is already running
    // by then, as it starts on the throw's last step.
    match_->turnFlags[sideIndex(receiver)] = true;
    if (computer_ && computer_->side() == receiver) computer_->startThinking(ROBOT_MAX_TICKS);
}

void Game3Visit::endMatchOn(Side loser) {
    // The loser is the bear holding the bomb, whichever clock ran out, and its question may still
    // be up.
    if (match_) match_->question.reset();
    frame_.endMatch(other(loser));
}

// ---------------------------------------------------------------- the robot

void Game3Visit::computerCommit() {
    frame_.requestControls(ControlsRequest::Disable);
    frame_.setMatchPhase(MatchPhase::None);
}

void Game3Visit::computerPress() {
    if (!match_ || !match_->question) return;
    removeArrow();
    // Only the countdown is held, with its digit still shown. The match clock runs on during the
    // pressed look, until computerThrow() pauses it.
    clocks_.pauseCountdown();
    match_->question->drawPressed(match_->question->trueButton());
    // The pressed look was just placed, so the finger is raised again to stay above it.
    computer_->fingerToFront();
    const Side robot = computer_->side();
    match_->timers.after(ROBOT_PRESS_SHOWN_MS[sideIndex(robot)], [this, robot] {
        // A match clock run out meanwhile has ended the match and cancelled this.
        match_->question.reset();
        computerThrow();
        bomb_.playHands(robot);
    });
}

// Leaves the clocks as a player's right answer does: match clock held, countdown cancelled, until
// the throw's catching hook.
void Game3Visit::computerThrow() {
    frame_.setMatchPhase(MatchPhase::None);
    computer_->stopThinking();
    clocks_.pauseMatchClock();
    clocks_.cancelCountdown();
    throwTo(*frame_.settings().human);
}

// ---------------------------------------------------------------- frame moments

void Game3Visit::freeze() {
    bomb_.freeze();
    clocks_.pauseMatchClock();
    clocks_.pauseCountdown();
    // Between turns, while the bomb is in the air, there is no question to close.
    if (match_ && match_->question) match_->question->setInputOpen(false);
    if (computer_) computer_->pause();
}

void Game3Visit::unfreeze() {
    bomb_.unfreeze();
    clocks_.resumeMatchClock();
    clocks_.resumeCountdown();
    // The robot's buttons never open: they take no touch at all.
    if (match_ && match_->question) match_->question->setInputOpen(true);
    if (computer_) computer_->resume();
}

void Game3Visit::resetForRestart() {
    // Dropped first so that nothing pending acts on the reset screen. The frame listener then
    // serves nothing until startMatch() makes a new match.
    match_.reset();
    clocks_.reset();
    bomb_.showStart();
    if (computer_) computer_->stopThinking();
}

void Game3Visit::clearForEnd(Side winner) {
    // Whatever was under way (a judgement, the robot's press, a throw) is over.
    match_.reset();
    clocks_.stop();
    if (computer_) computer_->stopThinking();
    // The frame names the winner, so the bomb goes off on the other side. The explosion's last
    // step then asks the frame for the celebration.
    bomb_.explode(other(winner));
}

CelebrationLayout Game3Visit::celebrationLayout(Side winner) const {
    const engine::Point bearAt = Game3Bomb::bearAt(winner);
    // A robot winner has its own spot for the first point: on the right, 0.75 * W - 5 across and
    // 0.66 * H down. The second point is the winning bear's place in either case.
    const engine::Point winAt = frame_.isComputer(winner) ? ROBOT_WIN_AT[sideIndex(winner)] : bearAt;
    return {winAt, bearAt, std::nullopt};
}

}  // namespace game
