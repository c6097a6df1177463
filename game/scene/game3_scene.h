#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/app.h"
#include "game/match/match_frame.h"
#include "game/sceneai/game3_computer.h"

namespace game {

namespace level3 {

/// Which of the three answer buttons is the true one.
enum class Category { Number = 1, Fruit = 2, Colour = 3 };

/// One served turn: so many pictures of one fruit, and what the number,
/// fruit and colour buttons show; exactly one of them is true.
struct Question {
    int count = 1;  ///< 1 to 3 pictures
    int fruit = 1;  ///< 1 to 5
    Category category = Category::Number;
    int shownNumber = 1;  ///< 1 to 3
    int shownFruit = 1;   ///< 1 to 5
    int shownColour = 1;  ///< a fruit index: its colour is shown
};

/// Bounds on the redraws of a false value and of a free answer slot.
inline constexpr int FALSE_VALUE_DRAWS = 1000;
inline constexpr int SLOT_DRAWS = 100;

/// Draws a question; a false colour never has the true colour's name.
Question chooseQuestion(engine::Random& random);
/// Whether the button of `category` shows a true value of `question`.
bool isTrue(const Question& question, Category category);
/// The answer slot (1 to 3) of the number, fruit and colour buttons, in a
/// uniformly random order.
std::array<int, 3> chooseSlots(engine::Random& random);

}  // namespace level3

/// Level 3, bomb passing. With no `human` side it is "Scene.Game3" for two
/// players; with one, the player plays that side and the robot the other
/// ("SceneAI.Game3_L", "SceneAI.Game3_R").
class Game3Scene : public engine::Scene, private MatchLevel {
public:
    static constexpr int MATCH_SECONDS = 20;
    static constexpr int BEAR_SECONDS = 7;
    static constexpr double CLOCK_TICK_MS = 1000;
    static constexpr double JUDGE_DELAY_MS = 50;
    static constexpr double THROW_MS = 1000;
    static constexpr double THROW_STEP_MS = 100;
    static constexpr int THROW_STEPS = 10;
    static constexpr double EXPLOSION_STEP_MS = 200;
    static constexpr int EXPLOSION_STEPS = 6;
    static constexpr double CELEBRATION_MS = 5200;

    /// `human`: the one player's side against the robot, or none for two players.
    Game3Scene(engine::App& app, std::optional<Side> human);
    ~Game3Scene() override;

    /// Builds the screen inside the match frame and starts the intro.
    void enter(const engine::SceneParams& params) override;
    /// Leaves nothing behind: screen, popups, timers and the match go.
    void exit() override;

    /// The question now on screen (the last one served).
    const level3::Question& question() const { return question_; }
    /// Whose question is live; none between questions.
    std::optional<Side> questionSide() const { return questionSide_; }
    /// What the match clock and a bear's countdown show.
    int matchClock() const { return matchClock_; }
    int countdown(Side side) const { return countdowns_[index(side)]; }
    /// The robot, in the scenes against the computer (null otherwise).
    const Game3Computer* computer() const { return computer_.get(); }
    /// The frame the match runs in.
    const MatchFrame& frame() const { return frame_; }

private:
    struct AnswerButton {
        level3::Category kind;
        int shown;
        bool correct;
        int slot;
        engine::ImagePtr picture;
    };
    struct Bear {
        engine::ImagePtr hugBear, passBear, passMark, losePicture;
        std::array<engine::SpritePtr, 2> hands;
        engine::ImagePtr countdownDigit;
    };

    // The frame's hooks.
    void buildScreen(engine::Group& group) override;
    void startMatch() override;
    void restartPlay() override { startMatch(); }
    void freeze() override;
    void unfreeze() override;
    void resetForRestart(MatchPopup popup) override;
    void clearForEnd(Side winner) override;
    void clearForFinish() override;
    CelebrationLayout celebrationLayout(Side winner) const override;
    void leave() override;

    void buildBear(engine::Group& group, Side side);
    void buildClock(engine::Group& group);

    // The turn.
    void serveQuestion();
    void showQuestion(Side side);
    void showArrowHint();
    void onAnswerTouch(Side side, std::size_t button);
    void judgeAnswer(Side side, bool correct);
    void removeQuestion();
    void removeArrow();
    void removePressed();
    void drawPressed(const AnswerButton& button);

    // The bomb and the clocks.
    void throwBomb(Side receiver);
    void throwStep(int step, Side thrower, Side receiver);
    void onBombLanded(Side receiver);
    void startMatchClock();
    void matchClockTick();
    void showMatchClock();
    void startCountdown(Side side);
    void bearCountdownTick(Side side);
    void showCountdownDigit(Side side, int value, bool shown);
    void removeCountdownDigit(Side side);
    void cancelCountdown();
    void endMatchOn(Side loser);
    void explosionStep(int step, Side winner, Side loser);
    void showStartPoses();
    void showHug(Side side, bool hugging);
    void playHands(Side side);

    // The robot.
    void computerCommit();
    void computerPress();
    void computerThrow();

    static std::size_t index(Side side) { return side == Side::Left ? 0 : 1; }
    Bear& bear(Side side) { return bears_[index(side)]; }

    engine::App& app_;
    std::optional<Side> human_;
    MatchFrame frame_;
    engine::TimerSet timers_;  // every timer of the level, the robot's ticker aside
    engine::TimerId matchTimer_;
    engine::TimerId countdownTimer_;  // at most one bear countdown runs
    std::optional<Side> countdownSide_;
    engine::FrameListener server_;
    std::unique_ptr<Game3Computer> computer_;
    engine::Group* group_ = nullptr;

    // The match.
    int matchClock_ = MATCH_SECONDS;
    std::array<int, 2> countdowns_{BEAR_SECONDS, BEAR_SECONDS};
    std::array<bool, 2> turnFlags_{};
    bool firstQuestion_ = true;
    int arrowHint_ = 0;
    level3::Question question_;
    std::optional<Side> questionSide_;
    std::vector<AnswerButton> buttons_;
    std::vector<engine::ImagePtr> fruitPictures_;
    bool inputOpen_ = false;  // the holder's buttons take touches
    engine::ImagePtr pressed_;
    engine::SpritePtr arrow_;

    // The pictures.
    std::array<Bear, 2> bears_;
    engine::SpritePtr bomb_, bang_;
    engine::ImagePtr clockTens_, clockOnes_, bombTime_;
};

}  // namespace game
