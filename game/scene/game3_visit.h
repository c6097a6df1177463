#pragma once

#include <array>
#include <memory>

#include "engine/app/app.h"
#include "game/match/age_pace.h"
#include "game/match/match_frame.h"
#include "game/scene/game3_bomb.h"
#include "game/scene/game3_clocks.h"
#include "game/scene/game3_question.h"
#include "game/scene/game3_rules.h"
#include "game/sceneai/game3_computer.h"

namespace game {

/// One visit of a level-3 scene: everything the visit made, from its
/// screen to the robot, lives here and goes when the scene is left. Each
/// match of the visit keeps its turns in a Match of its own, made afresh
/// when the match starts and dropped when it ends or restarts.
class Game3Visit {
public:
    static constexpr double JUDGE_DELAY_MS = 50;

    /// Builds the level's screen on `group`, which outlives the visit.
    Game3Visit(engine::App& app, MatchFrame& frame, engine::Group& group, const AgePace& pace);
    Game3Visit(const Game3Visit&) = delete;
    Game3Visit& operator=(const Game3Visit&) = delete;

    // The frame's moments (see MatchLevel).
    void startMatch();
    void freeze();
    void unfreeze();
    void resetForRestart();
    void clearForEnd(Side winner);
    void clearForFinish() { bomb_.removeLosePicture(); }
    CelebrationLayout celebrationLayout(Side winner) const;

    const level3::Question& question() const { return served_; }
    const Game3Clocks& clocks() const { return clocks_; }
    const Game3Computer* computer() const { return computer_.get(); }

private:
    /// What one match has made: its turns, the question on screen, the
    /// arrow hint and the short waits of an answer.
    struct Match {
        explicit Match(engine::Scheduler& scheduler) : timers(scheduler) {}
        ~Match();
        std::array<bool, 2> turnFlags{true, false};  // whose question the next frame serves
        bool firstQuestion = true;
        int arrowHint = 1;  // the hint still to show: 1 towards the left, 2 the right, 0 none
        std::unique_ptr<Game3Question> question;
        engine::SpritePtr arrow;
        engine::TimerSet timers;
    };
    /// The meadow, the trees and the two boards, beneath everything else.
    struct Backdrop {
        Backdrop(engine::Display& display, engine::Group& group);
    };

    void serveQuestion();
    void showArrowHint();
    void removeArrow();
    void onAnswerTouch(Side side, const Game3Question::AnswerButton& button);
    void judgeAnswer(Side side, bool correct);
    void throwTo(Side receiver);
    void onBombLanded(Side receiver);
    void endMatchOn(Side loser);
    void computerCommit();
    void computerPress();
    void computerThrow();

    engine::App& app_;
    MatchFrame& frame_;
    engine::Group& group_;
    engine::TimerSet timers_;  // the robot's think ticker
    Backdrop backdrop_;
    Game3Bomb bomb_;
    Game3Clocks clocks_;
    std::unique_ptr<Game3Computer> computer_;
    engine::FrameListener server_;
    std::unique_ptr<Match> match_;
    level3::Question served_;
};

}  // namespace game
