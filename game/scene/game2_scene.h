#pragma once

#include <memory>
#include <optional>

#include "engine/app/app.h"
#include "game/levels.h"
#include "game/match/match_frame.h"
#include "game/scene/game2_visit.h"

namespace game {

/// Level 2, the yes/no quiz. With no `human` side it is for two players;
/// with one, the player plays that side and the robot the other (the level
/// table names the three scenes).
class Game2Scene : public engine::Scene, private MatchLevel {
public:
    /// `human`: the one player's side against the robot, or none for two players.
    Game2Scene(engine::App& app, const Settings& settings, const Level& level, std::optional<Side> human);
    ~Game2Scene() override;

    /// Builds the screen inside the match frame and starts the intro.
    void enter(const engine::SceneParams& params) override;
    /// Leaves nothing behind: screen, popups, speech, timers and scores go.
    void exit() override;

    /// The question and board now in play, while the scene is shown.
    const FruitQuestion& question() const { return visit_->question(); }
    const Game2Board& board() const { return visit_->board(); }
    /// The robot, in the scenes against the computer (null otherwise).
    const Game2Computer* computer() const { return visit_->computer(); }
    /// The frame the match runs in.
    const MatchFrame& frame() const { return frame_; }

private:
    // The frame's hooks: the visit is made with the screen and dropped on leaving.
    void buildScreen(engine::Group& group) override { visit_ = std::make_unique<Game2Visit>(app_, frame_, group); }
    void startMatch() override { visit_->startMatch(); }
    void restartPlay() override { visit_->nextQuestion(); }
    void freeze() override { visit_->freeze(); }
    void unfreeze() override { visit_->unfreeze(); }
    void resetForRestart(MatchPopup) override { visit_->resetForRestart(); }
    void clearForEnd(Side) override { visit_->clearForEnd(); }
    CelebrationLayout celebrationLayout(Side winner) const override { return visit_->celebrationLayout(winner); }
    void leave() override { visit_.reset(); }

    engine::App& app_;
    MatchFrame frame_;
    std::unique_ptr<Game2Visit> visit_;
};

}  // namespace game
