#pragma once

#include <optional>
#include <string>

#include "engine/app/app.h"
#include "game/match/channels.h"
#include "game/scene/menu_corner.h"

namespace game {

/// The game scene for a choice of bears on a level, or nothing when the
/// choice starts no game (no bear, or one bear on level 1).
std::optional<std::string> gameSceneFor(bool leftChosen, bool rightChosen, int level);

/// "Scene.Person": the players pick the blue bear, the red bear or both;
/// Go starts the matching game. Level 1 is for two, so there both bears
/// are chosen and locked.
class PersonScene : public engine::Scene {
public:
    explicit PersonScene(engine::App& app) : app_(app) {}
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
    engine::KeyListener backKey_;
    engine::GroupPtr group_;
    std::unique_ptr<MenuCorner> corner_;
    int level_ = 2;
    BearPair left_, right_;
    engine::ImagePtr goButton_, backButton_, backPressed_;
};

}  // namespace game
