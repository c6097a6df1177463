#pragma once

#include <memory>

#include "engine/app/app.h"
#include "game/levels.h"
#include "game/progress/progress.h"

namespace game {

/// The children's progress, for a grown-up past the check (reached from the
/// grown-ups' corner): for each drilled skill, its picture and a bar of right
/// and a bar of wrong answers over the days kept, then the matches played per
/// level (each level of the menu) and the minutes played. Clear forgets it all; Back (or the back key)
/// returns to the corner.
class ProgressScene : public engine::Scene {
public:
    ProgressScene(engine::App& app, Progress& progress, std::shared_ptr<const LevelTable> levels)
        : app_(app), progress_(progress), levels_(std::move(levels)), controls_(app.controls(), app.touches()) {}
    void enter(const engine::SceneParams& params) override;
    void exit() override;

private:
    void showProgress();

    engine::App& app_;
    Progress& progress_;
    std::shared_ptr<const LevelTable> levels_;
    engine::ControlSet controls_;
    engine::KeyListener backKey_;
    engine::GroupPtr group_;
    engine::GroupPtr figures_;  // what the progress shows, drawn again when cleared
};

}  // namespace game
