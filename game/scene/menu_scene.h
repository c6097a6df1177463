#pragma once

#include "engine/app/app.h"
#include "game/scene/menu_corner.h"

namespace game {

/// "Scene.Menu": three level cards side by side. On the first visit of a
/// run it shows the notice the service may have sent.
class MenuScene : public engine::Scene {
public:
    explicit MenuScene(engine::App& app) : app_(app) {}
    void create() override;
    void enter(const engine::SceneParams& params) override;
    void exit() override;

private:
    engine::App& app_;
    engine::KeyListener backKey_;
    engine::GroupPtr group_;
    std::unique_ptr<MenuCorner> corner_;
};

}  // namespace game
