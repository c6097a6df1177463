#pragma once

#include "engine/app/app.h"

namespace game {

class Settings;

/// The info screen: one picture about the game, then back where it came from
/// (data1: 1 title, 2 level menu, 3 player selection with the level in data2).
class InfoScene : public engine::Scene {
public:
    InfoScene(engine::App& app, const Settings& settings)
        : app_(app), settings_(settings), controls_(app.controls(), app.touches()) {}
    void enter(const engine::SceneParams& params) override;
    void exit() override;

private:
    void goBack();
    engine::App& app_;
    const Settings& settings_;
    engine::ControlSet controls_;
    engine::KeyListener backKey_;
    engine::GroupPtr group_;
    int returnTo_ = 1;
    int level_ = 2;
};

}  // namespace game
