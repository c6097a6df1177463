#pragma once

#include "engine/app/app.h"
#include "game/scene/menu_corner.h"

namespace game {

/// The title with its animated cast; the first screen of
/// every run. Start leads to the level menu, info to the info screen, and
/// the back key ends the run.
class WelcomeScene : public engine::Scene {
public:
    explicit WelcomeScene(engine::App& app) : app_(app), controls_(app.controls(), app.touches()) {}
    void create() override;
    void enter(const engine::SceneParams& params) override;
    void exit() override;

    /// Rotation of the title bears at wobble counter `n`: a swing out to
    /// -30 degrees and back every 12 ticks.
    static double wobbleRotation(int n);

private:
    enum Character { BLUE_BEAR = 1, RED_BEAR, THIEF, ROBOT };
    void build();
    void wobble(int ticks);
    void introTick(int n);
    void loopTick();
    void peekIn(Character who, double bearHeight);
    void peekOut(Character who);
    void moveTo(const engine::ImagePtr& image, std::optional<double> x, std::optional<double> y);
    void stopAnimation();
    void askForRating();

    engine::App& app_;
    engine::TimerSet timers_{app_.timers()};
    engine::TweenSet tweens_{app_.tweens()};
    engine::ControlSet controls_;
    engine::KeyListener backKey_;
    engine::GroupPtr group_;
    std::unique_ptr<MenuCorner> corner_;
    engine::ImagePtr titleBears_, start_, startPressed_;
    engine::ImagePtr blueBear_, redBear_, thief_, robot_;
    engine::TimerId wobbleTimer_, introTimer_, loopTimer_, loopStart_;
    int wobbleCount_ = 0;
    int loopCount_ = 0;
    Character chosen_ = BLUE_BEAR;
};

}  // namespace game
