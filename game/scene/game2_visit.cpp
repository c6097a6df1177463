/*
 * Runs the yes/no quiz from one question to the next. poseQuestion makes the question, its speech
 * and its board; a press goes through onAnswer and the robot's choice through computerDecides, and
 * both score in scorePoint. Timed waits held by the question then lead to decided, which ends the
 * match or poses the next one. What the screen shows doubles as state: a visible bingo means its
 * side has scored, and hidden buttons mean a side is out of the question. Hence the order of
 * showing and hiding matters as much as the order of calls.
 */
#include "game/scene/game2_visit.h"

#include "game/config.h"
#include "game/match/channels.h"
#include "game/match/switch_grace.h"
#include "game/scene/layout.h"
#include "game/scene/screen_kit.h"

namespace game {

namespace {

// What a switch scans while a question is live: yes, no, stop, sound.
constexpr int LEVEL2_SWITCH_STOPS = 4;

constexpr int DRAWS_PER_TERM = 5;
// Three columns by three rows make nine places, so a question's total must stay within nine.
constexpr double QUIZ_SLOT_X[3] = {0.42 * W, 0.5 * W, 0.58 * W};
constexpr double QUIZ_SLOT_Y[3] = {0.36 * H, 0.47 * H, 0.58 * H};
constexpr double QUIZ_FRUIT_SCALE = 0.9;

// After a right answer by a player the next question comes 100 + 600 = 700 ms later; after the
// robot's it takes 500 + 600 = 1100 ms, as its press is shown first.
constexpr double AFTER_ANSWER_MS = 100;
constexpr double NEXT_QUESTION_MS = 600;
constexpr double COMPUTER_PRESS_SHOWN_MS = 500;

constexpr double QUIZ_BEAR_X[2] = {0.24 * W, 0.76 * W};
constexpr double QUIZ_BEAR_Y = 0.5 * H;
constexpr double BINGO_Y = 0.68 * H;
constexpr double YES_X[2] = {0.15 * W, 0.65 * W};
constexpr double NO_X[2] = {0.34 * W, 0.84 * W};
constexpr double QUIZ_BUTTONS_Y = 0.84 * H;
constexpr double TREE_X[2] = {0.25 * W, 0.75 * W};
constexpr double TREE_Y = 0.75 * H;
constexpr double QBOARD_Y = 0.47 * H;
constexpr double QUESTION_Y = 0.27 * H;
constexpr double QUESTION_GROWN = 1.5;
constexpr double QUESTION_GROW_MS = 500;
constexpr double QUIZ_ARROW_Y = 0.73 * H;
constexpr double ARROW_TO_RIGHT_X = 0.61 * W;
constexpr double ARROW_TO_LEFT_X = 0.39 * W;

}  // namespace

// The pictures and the arrow sit on the visit's group, so they are taken off the screen here. This
// is what lets a plain reset of question_ clear the board.
Game2Visit::Question::~Question() {
    for (auto& p : pictures) p->removeSelf();
    if (arrow) arrow->removeSelf();
}

Game2Visit::Game2Visit(engine::App& app, MatchFrame& frame, engine::Group& group, const AgePace& pace)
    : app_(app), frame_(frame), group_(group), timers_(app.timers()), speech_(app.timers(), app.mixer()) {
    engine::Display& display = app.display();
    // Later pictures are drawn over earlier ones, so the screen is built from the background
    // forwards.
    placeImage(display, &group, "Pic/AllUse/level_background.jpg", "img_bg", W / 2, H / 2);
    const MenuLayout layout = MenuLayout::forModel(app.system().deviceInfo().model);
    // Placed at 0 first, because its final y is worked out from the height of the loaded picture.
    // The name plate below copies that y and so has to come after it.
    auto board = placeImage(display, &group, "Pic/AllUse/level_board.png", "img_c_board", W / 2, 0);
    board->y = layout.boardY(board->height());
    placeImage(display, &group, "Pic/Game2/level02_board_name.png", "img_c_board_name", W / 2, board->y);
    placeImage(display, &group, "Pic/Game2/level02_l_tree.png", "img_l_tree", TREE_X[0], TREE_Y);
    placeImage(display, &group, "Pic/Game2/level02_r_tree.png", "img_r_tree", TREE_X[1], TREE_Y);
    placeImage(display, &group, "Pic/Game2/level02_qboard.png", "img_c_qboard", W / 2, QBOARD_Y);
    buildSide(Side::Left);
    buildSide(Side::Right);

    questionText_ = display.newText(&group, "", {.font = "Helvetica", .fontSize = 24});
    questionText_->value = "lbl_question";
    questionText_->color = {139 / 255.0, 69 / 255.0, 19 / 255.0, 1};
    questionText_->x = W / 2;
    questionText_->y = QUESTION_Y;
    questionText_->isVisible = false;

    // Without a human side computer_ stays null, and the rest of the visit tests that pointer to
    // tell a two-player match from one against the robot.
    if (const auto human = frame.settings().human) {
        const std::size_t robot = sideIndex(other(*human));
        computer_ = std::make_unique<Game2Computer>(
            app, timers_, pace, [this](bool yes) { computerDecides(yes); },
            switchGraceTicks(frame.settings().gameSettings, LEVEL2_SWITCH_STOPS, pace.robotTickMs));
        computer_->build(group, YES_X[robot], NO_X[robot]);
    }
    // Comes after both buildSide calls, since it registers the button pictures they place. A press
    // before the first question does nothing: onAnswer returns while question_ is null.
    setAnswerInput(true);
}

// The resting bear and its two poses share one spot, so showPose only has to switch which is
// visible. The robot uses the same pictures on either side, while the players' bears have a left
// and a right set.
void Game2Visit::buildSide(Side side) {
    engine::Display& display = app_.display();
    const std::size_t i = sideIndex(side);
    BearSide& s = at(side);
    auto place = [&](const std::string& path, const std::string& thing, double x, double y) {
        return placeImage(display, &group_, path, sideTag(side, thing), x, y);
    };
    if (frame_.isComputer(side)) {
        s.bear = place("Pic/AI/level02_robot_bear.png", "bear", QUIZ_BEAR_X[i], QUIZ_BEAR_Y);
        s.yesPose = place("Pic/AI/level02_r_robot_yes.png", "bear_yes", QUIZ_BEAR_X[i], QUIZ_BEAR_Y);
        s.noPose = place("Pic/AI/level02_r_robot_no.png", "bear_no", QUIZ_BEAR_X[i], QUIZ_BEAR_Y);
    } else {
        const std::string stem = side == Side::Left ? "Pic/Game2/level02_l_bear" : "Pic/Game2/level02_r_bear";
        s.bear = place(stem + ".png", "bear", QUIZ_BEAR_X[i], QUIZ_BEAR_Y);
        s.yesPose = place(stem + "_yes.png", "bear_yes", QUIZ_BEAR_X[i], QUIZ_BEAR_Y);
        s.noPose = place(stem + "_no.png", "bear_no", QUIZ_BEAR_X[i], QUIZ_BEAR_Y);
    }
    s.yesPose->isVisible = s.noPose->isVisible = false;
    s.bingo = place("Pic/Game2/bingo.png", "bingo", QUIZ_BEAR_X[i], BINGO_Y);
    s.bingo->isVisible = false;
    // Listed as picture, then pressed look. The look is placed second at the same spot so that it
    // covers the button when shown.
    s.yes = {place("Pic/Game2/yes_btn.png", "yes_btn", YES_X[i], QUIZ_BUTTONS_Y),
             place("Pic/Game2/yes_btn_over.png", "yes_btn_over", YES_X[i], QUIZ_BUTTONS_Y)};
    s.no = {place("Pic/Game2/no_btn.png", "no_btn", NO_X[i], QUIZ_BUTTONS_Y),
            place("Pic/Game2/no_btn_over.png", "no_btn_over", NO_X[i], QUIZ_BUTTONS_Y)};
    showButtons(side, false);
}

// Returns a reference, so an empty static question stands in when there is none. A reference to a
// live question is good only until question_ is dropped or replaced.
const FruitQuestion& Game2Visit::question() const {
    static const FruitQuestion none;
    return question_ ? question_->asked : none;
}

const Game2Board& Game2Visit::board() const {
    static const Game2Board none;
    return question_ ? question_->board : none;
}

// Changes only whether presses are listened for; showing and hiding the buttons is left to
// showButtons.
void Game2Visit::setAnswerInput(bool on) {
    for (Side side : {Side::Left, Side::Right}) {
        if (!isHuman(side)) continue;  // the robot's buttons never react
        for (Answer answer : {Answer::Yes, Answer::No}) {
            engine::ImagePtr& picture = at(side).button(answer).picture;
            if (!on) {
                frame_.controls().remove(picture.get());
                continue;
            }
            // The first touch event answers, whatever its phase: a finger
            // that lands beside the button and slides onto it answers too.
            frame_.controls().add(picture, {.style = engine::TouchStyle::FirstTouch,
                                            .release = [this, side, answer] { onAnswer(side, answer); }});
        }
    }
}

// Clears the pressed look either way, so a button never comes back still looking pressed from the
// last question.
void Game2Visit::showButtons(Side side, bool shown) {
    BearSide& s = at(side);
    for (AnswerButton* b : {&s.yes, &s.no}) {
        b->picture->isVisible = shown;
        b->pressedLook->isVisible = false;
    }
}

// Keeps just one of the three bear pictures visible. An empty `pose` equals neither answer, so it
// leaves the resting bear.
void Game2Visit::showPose(Side side, std::optional<Answer> pose) {
    BearSide& s = at(side);
    s.bear->isVisible = !pose;
    s.yesPose->isVisible = pose == Answer::Yes;
    s.noPose->isVisible = pose == Answer::No;
}

// Hiding the bingos also wipes the mark that a side has scored, so this has to run before a new
// question is posed; otherwise questionDecided would hold from the start and the text would never
// appear.
void Game2Visit::showSidesAtRest(bool buttons) {
    for (Side side : {Side::Left, Side::Right}) {
        showPose(side, std::nullopt);
        at(side).bingo->isVisible = false;
        showButtons(side, buttons);
    }
}

// Does nothing without a question or an arrow, so callers need not check. Clearing the pointer
// keeps the question's destructor from removing the arrow a second time.
void Game2Visit::removeArrow() {
    if (!question_ || !question_->arrow) return;
    question_->arrow->removeSelf();
    question_->arrow.reset();
}

// Needs a live question, which owns the arrow. The old arrow goes first, so there is one at most.
void Game2Visit::showArrowTowards(Side side) {
    removeArrow();
    const bool toRight = side == Side::Right;
    question_->arrow =
        placeHintArrow(app_.display(), group_, toRight ? ARROW_TO_RIGHT_X : ARROW_TO_LEFT_X, QUIZ_ARROW_Y, toRight);
}

// Sets scores and buttons only; poses and bingos must already be at rest, as the constructor or
// resetForRestart leaves them.
void Game2Visit::startMatch() {
    for (Side side : {Side::Left, Side::Right}) {
        showButtons(side, true);
        frame_.setScore(side, 0);
    }
    poseQuestion();
}

void Game2Visit::nextQuestion() {
    question_.reset();
    speech_.stop();
    questionText_->setText("");
    showSidesAtRest(true);
    poseQuestion();
}

// The order counts: `asked` feeds the text, the speech and the board, and the robot comes last
// because it is told the right answer from the finished board.
void Game2Visit::poseQuestion() {
    question_ = std::make_unique<Question>(app_.timers());
    question_->asked = chooseFruitQuestion(app_.random(), DRAWS_PER_TERM);
    // The last question's growing may still be running and would go on changing the scale that is
    // set back to 1 below.
    app_.tweens().cancelAll(*questionText_);
    questionText_->setText(questionText(question_->asked, frame_.words(), Joiner::And));
    questionText_->isVisible = false;
    questionText_->xScale = questionText_->yScale = 1;
    speech_.speakQuestion(question_->asked, frame_.words(), [this] { showQuestionText(); });
    buildBoard();
    // Undoes the Disable requested when the previous question was decided.
    frame_.requestControls(ControlsRequest::Enable);
    frame_.setMatchPhase(MatchPhase::Pause);
    // computer_ exists only when the settings name a human side, so reading that optional here is
    // sound.
    if (computer_)
        computer_->think(int(question_->asked.terms.size()), frame_.score(*frame_.settings().human),
                         question_->board.rightAnswer() == Answer::Yes);
}

void Game2Visit::buildBoard() {
    Question& q = *question_;
    q.board = chooseBoard(app_.random(), q.asked);
    for (std::size_t i = 0; i < q.board.fruitInSlot.size(); ++i) {
        const int fruit = q.board.fruitInSlot[i];
        // Fruits count from 1 and the picture list from 0. Slots fill row by row: i = 5 gives
        // column 5 % 3 = 2 and row 5 / 3 = 1, the right end of the middle row.
        auto picture = placeImage(app_.display(), &group_, fruitImages().at(std::size_t(fruit - 1)), "img_c_fruit",
                                  QUIZ_SLOT_X[i % 3], QUIZ_SLOT_Y[i / 3]);
        picture->xScale = picture->yScale = QUIZ_FRUIT_SCALE;
        q.pictures.push_back(picture);
    }
}

// No question counts as decided, so a late call from the speech writes nothing. Two answers
// without a bingo mean both were wrong, since a right one shows the bingo at once.
bool Game2Visit::questionDecided() const {
    if (!question_) return true;
    const bool scored = sides_[0].bingo->isVisible || sides_[1].bingo->isVisible;
    return scored || (question_->answered[0] && question_->answered[1]);
}

void Game2Visit::showQuestionText() {
    // A decided question is still said to its end, but never written.
    if (questionDecided()) return;
    questionText_->isVisible = true;
    questionText_->xScale = questionText_->yScale = 1;
    tweens_.to(questionText_, {.xScale = QUESTION_GROWN, .yScale = QUESTION_GROWN}, {.timeMs = QUESTION_GROW_MS});
}

// Shared by players and robot. It only adds the point; whether that wins the match is checked
// later in decided, once the waits are over.
void Game2Visit::scorePoint(Side side, Answer answer) {
    BearSide& s = at(side);
    s.button(answer).pressedLook->isVisible = true;
    showPose(side, answer);
    s.bingo->isVisible = true;
    frame_.setScore(side, frame_.score(side) + 1);
    play(app_.mixer(), cue::RIGHT_LEVEL2);
    frame_.setMatchPhase(MatchPhase::None);
}

// Only a side's first answer counts; later presses return at once, even in the 100 ms before its
// buttons are hidden.
void Game2Visit::onAnswer(Side side, Answer answer) {
    if (!question_ || question_->answered[sideIndex(side)]) return;
    frame_.recordAnswer(side, question_->asked, answer == question_->board.rightAnswer());
    BearSide& s = at(side);
    const Side rival = other(side);
    if (answer == question_->board.rightAnswer()) {
        removeArrow();
        showButtons(rival, false);  // the other side can no longer answer
        scorePoint(side, answer);
        if (computer_) {
            frame_.requestControls(ControlsRequest::Disable);
            // Stops the robot from deciding a question the player has just won.
            computer_->pause();
            computer_->hideFingers();
        }
    } else {
        s.button(answer).pressedLook->isVisible = true;
        showPose(side, answer);
        play(app_.mixer(), cue::WRONG_LEVEL2);
        if (computer_) computer_->hurry();
        // The second wrong answer decides the question at once: from here
        // the pause must not open over the coming next question.
        if (!computer_ && question_->answered[sideIndex(rival)]) frame_.setMatchPhase(MatchPhase::None);
    }
    // Set after the branches above, which look only at the rival's flag. The wait belongs to the
    // question, not to the visit's timers_.
    question_->answered[sideIndex(side)] = true;
    question_->pending.after(AFTER_ANSWER_MS, [this, side] { afterAnswer(side); });
}

void Game2Visit::afterAnswer(Side side) {
    // If both sides answer wrongly within the same 100 ms, the first call puts up an arrow towards
    // the rival and the second takes it down here.
    removeArrow();
    const Side rival = other(side);
    const bool scored = at(side).bingo->isVisible;
    showButtons(side, false);
    if (scored) {
        frame_.requestControls(ControlsRequest::Disable);
        if (computer_) showButtons(rival, false);
        question_->pending.after(NEXT_QUESTION_MS, [this, side] { decided(side); });
    } else if (computer_) {
        // The robot always decides the question.
    } else if (!at(rival).yes.picture->isVisible) {
        // Both sides were wrong: nobody scores.
        frame_.requestControls(ControlsRequest::Disable);
        frame_.setMatchPhase(MatchPhase::None);
        question_->pending.after(NEXT_QUESTION_MS, [this] { nextQuestion(); });
    } else {
        // One side was wrong and the rival's buttons still show, so the arrow points to whoever
        // may still answer.
        showArrowTowards(rival);
    }
}

void Game2Visit::decided(Side scorer) {
    if (frame_.score(scorer) >= WINNING_SCORE)
        frame_.endMatch(scorer);
    else
        nextQuestion();
}

// Scores whatever the robot chose without comparing it with the board, because think was already
// given the right answer.
void Game2Visit::computerDecides(bool yes) {
    const Side player = *frame_.settings().human;
    const Side robot = other(player);
    // The player may have answered wrongly just before, which leaves a pressed look behind.
    at(player).yes.pressedLook->isVisible = at(player).no.pressedLook->isVisible = false;
    frame_.requestControls(ControlsRequest::Disable);
    scorePoint(robot, yes ? Answer::Yes : Answer::No);
    showButtons(player, false);
    question_->pending.after(COMPUTER_PRESS_SHOWN_MS, [this, robot, player] {
        at(robot).yes.pressedLook->isVisible = at(robot).no.pressedLook->isVisible = false;
        if (!at(robot).bingo->isVisible) return;
        showButtons(robot, false);
        showButtons(player, false);
        computer_->hideFingers();
        question_->pending.after(NEXT_QUESTION_MS, [this, robot] { decided(robot); });
    });
}

// The question's pending waits are not paused here. Once a question is decided the match phase is
// None, which keeps the pause from opening over them.
void Game2Visit::freeze() {
    speech_.pause();
    setAnswerInput(false);
    if (computer_) computer_->pause();
}

void Game2Visit::unfreeze() {
    speech_.resume();
    setAnswerInput(true);
    // Only an open question lets the robot think on.
    if (computer_ && !sides_[0].bingo->isVisible && !sides_[1].bingo->isVisible) computer_->resume();
}

// Leaves the buttons hidden, since startMatch shows them and zeroes the scores. Input is turned on
// again because a freeze may have removed it.
void Game2Visit::resetForRestart() {
    question_.reset();
    speech_.stop();
    questionText_->isVisible = false;
    setAnswerInput(true);
    showSidesAtRest(false);
    if (computer_) computer_->hideFingers();
}

void Game2Visit::clearForEnd() {
    question_.reset();
    speech_.stop();
    frame_.requestControls(ControlsRequest::Disable);
    questionText_->setText("");
    // Even the resting bears go, unlike in showSidesAtRest; celebrationLayout hands out the spots
    // where they stood.
    for (BearSide& s : sides_)
        s.bear->isVisible = s.yesPose->isVisible = s.noPose->isVisible = s.bingo->isVisible = false;
    showButtons(Side::Left, false);
    showButtons(Side::Right, false);
    if (computer_) {
        computer_->pause();
        computer_->hideFingers();
    }
}

CelebrationLayout Game2Visit::celebrationLayout(Side winner) const {
    const engine::Point winnerBear{QUIZ_BEAR_X[sideIndex(winner)], QUIZ_BEAR_Y};
    return {winnerBear, winnerBear, engine::Point{QUIZ_BEAR_X[sideIndex(other(winner))], QUIZ_BEAR_Y}};
}

}  // namespace game
