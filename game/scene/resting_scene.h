#pragma once

#include "engine/app/app.h"

namespace game {

/// The bears resting once the play time a grown-up chose is up: the bears
/// asleep on the meadow, a line for the child and the grown-ups' button
/// (`img_grownups_btn`). Nothing else leaves it (the back key neither):
/// past the grown-ups' check it goes back to the title.
class RestingScene : public engine::Scene {
public:
    explicit RestingScene(engine::App& app) : app_(app), controls_(app.controls(), app.touches()) {}
    void enter(const engine::SceneParams& params) override;
    void exit() override;

private:
    engine::App& app_;
    engine::ControlSet controls_;
    engine::KeyListener backKey_;
    engine::GroupPtr group_;
};

}  // namespace game
