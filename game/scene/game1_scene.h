#pragma once

#include <memory>
#include <vector>

#include "engine/app/app.h"
#include "game/levels.h"
#include "game/match/match_frame.h"
#include "game/scene/game1_visit.h"

namespace game {

/// Level 1, fruit picking for two players: each player
/// drags fruit from the tree into their own basket until it holds exactly
/// the asked fruit; unasked fruit wither and regrow, and a thief bear now
/// and then runs off with an asked one. Three points win.
class Game1Scene : public engine::Scene, private MatchLevel {
public:
    Game1Scene(engine::App& app, const Settings& settings, const Level& level);
    ~Game1Scene() override;

    /// Builds the screen and the physics world inside the match frame and
    /// starts the intro.
    void enter(const engine::SceneParams& params) override;
    /// Leaves nothing behind: screen, bodies, popups, speech and timers go.
    void exit() override;

    // While the scene is shown:
    /// The question of the round in play.
    const FruitQuestion& question() const { return visit_->question(); }
    /// The round's 25 fruit places, slot 1 first.
    const std::vector<FruitSlot>& slots() const { return visit_->slots(); }
    /// The thief, for a look at his sequence.
    Game1Thief& thief() { return visit_->thief(); }
    /// The physics world the fruit live in.
    engine::PhysicsWorld& world() { return visit_->world(); }
    /// The frame the match runs in.
    const MatchFrame& frame() const { return frame_; }

private:
    // The frame's hooks: the visit is made with the screen and dropped on leaving.
    void buildScreen(engine::Group& group) override { visit_ = std::make_unique<Game1Visit>(app_, frame_, group); }
    void startMatch() override { visit_->startMatch(); }
    void restartPlay() override { visit_->restartPlay(); }
    void freeze() override { visit_->freeze(); }
    void unfreeze() override { visit_->unfreeze(); }
    void resetForRestart(MatchPopup) override { visit_->resetForRestart(); }
    void clearForEnd(Side winner) override { visit_->clearForEnd(winner); }
    CelebrationLayout celebrationLayout(Side winner) const override { return visit_->celebrationLayout(winner); }
    void leave() override { visit_.reset(); }

    engine::App& app_;
    MatchFrame frame_;
    std::unique_ptr<Game1Visit> visit_;
};

}  // namespace game
