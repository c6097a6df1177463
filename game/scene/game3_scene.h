#pragma once

#include <memory>
#include <optional>

#include "engine/app/app.h"
#include "game/levels.h"
#include "game/match/match_frame.h"
#include "game/scene/game3_visit.h"

namespace game {

/// Level 3, bomb passing. With no `human` side it is for two players; with
/// one, the player plays that side and the robot the other (the level table
/// names the three scenes).
class Game3Scene : public engine::Scene, private MatchLevel {
public:
    static constexpr double CELEBRATION_MS = 5200;

    /// `human`: the one player's side against the robot, or none for two players.
    Game3Scene(engine::App& app, const Settings& settings, const Level& level, std::optional<Side> human);
    ~Game3Scene() override;

    /// Builds the screen inside the match frame and starts the intro.
    void enter(const engine::SceneParams& params) override;
    /// Leaves nothing behind: screen, popups, timers and the match go.
    void exit() override;

    /// The question now on screen (the last one served), while the scene is shown.
    const level3::Question& question() const { return visit_->question(); }
    /// What the match clock and a bear's countdown show.
    int matchClock() const { return visit_->clocks().matchClock(); }
    int countdown(Side side) const { return visit_->clocks().countdown(side); }
    /// The robot, in the scenes against the computer (null otherwise).
    const Game3Computer* computer() const { return visit_->computer(); }
    /// The frame the match runs in.
    const MatchFrame& frame() const { return frame_; }

private:
    // The frame's hooks: the visit is made with the screen and dropped on leaving.
    void buildScreen(engine::Group& group) override { visit_ = std::make_unique<Game3Visit>(app_, frame_, group); }
    void startMatch() override { visit_->startMatch(); }
    void restartPlay() override { visit_->startMatch(); }
    void freeze() override { visit_->freeze(); }
    void unfreeze() override { visit_->unfreeze(); }
    void resetForRestart(MatchPopup) override { visit_->resetForRestart(); }
    void clearForEnd(Side winner) override { visit_->clearForEnd(winner); }
    void clearForFinish() override { visit_->clearForFinish(); }
    CelebrationLayout celebrationLayout(Side winner) const override { return visit_->celebrationLayout(winner); }
    void leave() override { visit_.reset(); }

    engine::App& app_;
    MatchFrame frame_;
    std::unique_ptr<Game3Visit> visit_;
};

}  // namespace game
