#pragma once

#include <optional>
#include <string>

#include "engine/app/app.h"
#include "game/levels.h"
#include "game/match/channels.h"
#include "game/scene/menu_corner.h"

namespace game {

/// The player selection: the players pick the blue bear, the red bear or both;
/// Go starts the matching game. On a level for two (level 1) both bears
/// are chosen and locked.
class PersonScene : public engine::Scene {
public:
    PersonScene(engine::App& app, const Settings& settings, std::shared_ptr<const LevelTable> levels)
        : app_(app), settings_(settings), levels_(std::move(levels)), controls_(app.controls(), app.touches()) {}
    void enter(const engine::SceneParams& params) override;
    void exit() override;

private:
    struct BearPair {
        engine::ImagePtr chosen;     // the plain picture
        engine::ImagePtr notChosen;  // the "_over" picture
        bool isChosen() const { return chosen->isVisible; }
    };
    void makeChoosable(BearPair& bear, const SoundCue& sound);
    void updateButtons();
    void go();

    engine::App& app_;
    const Settings& settings_;
    std::shared_ptr<const LevelTable> levels_;
    engine::ControlSet controls_;
    engine::KeyListener backKey_;
    engine::GroupPtr group_;
    std::unique_ptr<MenuCorner> corner_;
    const Level* level_ = nullptr;
    BearPair left_, right_;
    engine::ImagePtr goButton_, backButton_, backPressed_;
};

}  // namespace game
