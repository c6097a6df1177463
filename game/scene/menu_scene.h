#pragma once

#include <memory>

#include "engine/app/app.h"
#include "game/levels.h"
#include "game/scene/menu_corner.h"
#include "game/settings/settings.h"

namespace game {

/// The level menu: a card for each level, or only the one level a
/// classroom is kept on. On the first visit of a run it shows the notice
/// the service may have sent, unless a grown-up turned notices off.
class MenuScene : public engine::Scene {
public:
    MenuScene(engine::App& app, const Settings& settings, std::shared_ptr<const LevelTable> levels)
        : app_(app), settings_(settings), levels_(std::move(levels)), controls_(app.controls(), app.touches()) {}
    void create() override;
    void enter(const engine::SceneParams& params) override;
    void exit() override;

private:
    engine::App& app_;
    const Settings& settings_;
    std::shared_ptr<const LevelTable> levels_;
    engine::ControlSet controls_;
    engine::KeyListener backKey_;
    engine::GroupPtr group_;
    std::unique_ptr<MenuCorner> corner_;
};

}  // namespace game
