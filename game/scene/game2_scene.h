#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/app.h"
#include "game/match/match_frame.h"
#include "game/match/speech.h"
#include "game/match/vocabulary.h"
#include "game/sceneai/game2_computer.h"

namespace game {

enum class Answer { Yes, No };

/// A matching board shows exactly the asked fruit; a non-matching one
/// never shows the first term's fruit. The kind alone decides the answer.
enum class BoardKind { Matching, NonMatching };

/// A laid-out board of level 2.
struct Game2Board {
    BoardKind kind = BoardKind::Matching;
    /// The fruit (1 to 5) in slots 1 to N, N being the question's total.
    std::vector<int> fruitInSlot;
    Answer rightAnswer() const { return kind == BoardKind::Matching ? Answer::Yes : Answer::No; }
};

/// Draws the board kind with equal chance and spreads the board's N
/// pictures over slots 1 to N at random.
Game2Board chooseBoard(engine::Random& random, const FruitQuestion& question);

/// Level 2, the yes/no quiz. With no `human` side it is "Scene.Game2" for
/// two players; with one, the player plays that side and the robot the
/// other ("SceneAI.Game2_L", "SceneAI.Game2_R").
class Game2Scene : public engine::Scene, private MatchLevel {
public:
    static constexpr int WINNING_SCORE = 5;

    /// `human`: the one player's side against the robot, or none for two players.
    Game2Scene(engine::App& app, std::optional<Side> human);
    ~Game2Scene() override;

    /// Builds the screen inside the match frame and starts the intro.
    void enter(const engine::SceneParams& params) override;
    /// Leaves nothing behind: screen, popups, speech, timers and scores go.
    void exit() override;

    /// The question and board now in play.
    const FruitQuestion& question() const { return question_; }
    const Game2Board& board() const { return board_; }
    /// The robot, in the scenes against the computer (null otherwise).
    const Game2Computer* computer() const { return computer_.get(); }
    /// The frame the match runs in.
    const MatchFrame& frame() const { return frame_; }

private:
    struct AnswerButton {
        engine::ImagePtr picture;
        engine::ImagePtr pressedLook;  // drawn over it while its press is judged
    };
    struct BearSide {
        engine::ImagePtr bear, yesPose, noPose, bingo;
        AnswerButton yes, no;
        bool answered = false;
        AnswerButton& button(Answer a) { return a == Answer::Yes ? yes : no; }
    };

    // The frame's hooks.
    void buildScreen(engine::Group& group) override;
    void startMatch() override;
    void restartPlay() override { nextQuestion(); }
    void freeze() override;
    void unfreeze() override;
    void resetForRestart(MatchPopup popup) override;
    void clearForEnd(Side winner) override;
    CelebrationLayout celebrationLayout(Side winner) const override;
    void leave() override;

    void buildSide(engine::Group& group, Side side);
    void nextQuestion();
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
    void computerPress(Answer answer);

    BearSide& at(Side side) { return sides_[side == Side::Left ? 0 : 1]; }
    bool isHuman(Side side) const { return !frame_.isComputer(side); }
    void showPose(Side side, std::optional<Answer> pose);
    void showButtons(Side side, bool shown);
    void setAnswerInput(bool on);
    void removeBoard();
    void removeArrow();
    void showArrowTowards(Side side);

    engine::App& app_;
    std::optional<Side> human_;
    MatchFrame frame_;
    SpokenQuestion speech_;
    engine::TimerSet pending_;  // the short waits after an answer
    std::unique_ptr<Game2Computer> computer_;

    FruitQuestion question_;
    Game2Board board_;
    std::array<BearSide, 2> sides_;
    std::vector<engine::ImagePtr> boardPictures_;
    engine::TextPtr questionText_;
    engine::SpritePtr arrow_;
    engine::Group* group_ = nullptr;
};

}  // namespace game
