#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/app.h"
#include "game/match/age_pace.h"
#include "game/match/match_frame.h"
#include "game/match/speech.h"
#include "game/scene/game2_rules.h"
#include "game/sceneai/game2_computer.h"

namespace game {

/// One visit of a level-2 scene: its screen, the spoken question, the
/// robot and the question in play all live here and go when the scene is
/// left. Each question keeps its board and answers in a Question of its
/// own, made when it is posed and dropped when the next one comes, the
/// match ends or restarts.
class Game2Visit {
public:
    static constexpr int WINNING_SCORE = 5;

    /// Builds the level's screen on `group`, which outlives the visit.
    Game2Visit(engine::App& app, MatchFrame& frame, engine::Group& group, const AgePace& pace);
    Game2Visit(const Game2Visit&) = delete;
    Game2Visit& operator=(const Game2Visit&) = delete;

    // The frame's moments (see MatchLevel).
    void startMatch();
    void nextQuestion();
    void freeze();
    void unfreeze();
    void resetForRestart();
    void clearForEnd();
    CelebrationLayout celebrationLayout(Side winner) const;

    /// The question and board in play (empty between questions).
    const FruitQuestion& question() const;
    const Game2Board& board() const;
    const Game2Computer* computer() const { return computer_.get(); }

private:
    struct AnswerButton {
        engine::ImagePtr picture;
        engine::ImagePtr pressedLook;  // drawn over it while its press is judged
    };
    struct BearSide {
        engine::ImagePtr bear, yesPose, noPose, bingo;
        AnswerButton yes, no;
        AnswerButton& button(Answer a) { return a == Answer::Yes ? yes : no; }
    };
    /// What one question has made: its board, who answered, the arrow and
    /// the short waits after an answer.
    struct Question {
        explicit Question(engine::Scheduler& scheduler) : pending(scheduler) {}
        ~Question();
        FruitQuestion asked;
        Game2Board board;
        std::vector<engine::ImagePtr> pictures;
        std::array<bool, 2> answered{};
        engine::SpritePtr arrow;
        engine::TimerSet pending;
    };

    void buildSide(Side side);
    void poseQuestion();
    void buildBoard();
    /// True once a side has scored the question, or both sides were wrong.
    bool questionDecided() const;
    void showQuestionText();
    void onAnswer(Side side, Answer answer);
    void afterAnswer(Side side);
    void decided(Side scorer);
    void scorePoint(Side side, Answer answer);
    void computerDecides(bool yes);

    BearSide& at(Side side) { return sides_[sideIndex(side)]; }
    bool isHuman(Side side) const { return !frame_.isComputer(side); }
    void showPose(Side side, std::optional<Answer> pose);
    void showButtons(Side side, bool shown);
    void showSidesAtRest(bool buttons);
    void setAnswerInput(bool on);
    void removeArrow();
    void showArrowTowards(Side side);

    engine::App& app_;
    engine::TweenSet tweens_{app_.tweens()};  // what this starts goes with it
    MatchFrame& frame_;
    engine::Group& group_;
    engine::TimerSet timers_;  // the robot's think ticker
    SpokenQuestion speech_;
    std::array<BearSide, 2> sides_;
    engine::TextPtr questionText_;
    std::unique_ptr<Game2Computer> computer_;
    std::unique_ptr<Question> question_;
};

}  // namespace game
