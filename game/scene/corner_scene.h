#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "game/levels.h"
#include "game/settings/settings.h"

namespace game {

/// The grown-ups' corner, reached past the grown-ups' check: one row per
/// choice (music volume, voices and effects volume, all sound off, age,
/// play time, classroom lock, kiosk, notices, analytics, the screen's
/// language, the spoken words' language), each with a key for less and one
/// for more, and a key to the children's progress. A choice is applied and
/// written to the settings at once. Back (or the back key) returns to the
/// title.
class CornerScene : public engine::Scene {
public:
    CornerScene(engine::App& app, Settings& settings, std::shared_ptr<const LevelTable> levels)
        : app_(app), settings_(settings), levels_(std::move(levels)), controls_(app.controls(), app.touches()) {}
    void enter(const engine::SceneParams& params) override;
    void exit() override;

private:
    /// One row: what it is called, the values it steps through as shown,
    /// which of them holds now and how to choose one.
    struct Choice {
        std::string key;  // in the tags: lbl_c_corner_KEY, img_c_corner_KEY_less, img_c_corner_KEY_more
        std::string name;
        std::vector<std::string> shown;
        std::function<int()> current;
        std::function<void(int)> choose;
    };
    std::vector<Choice> choices() const;
    void showValues();

    engine::App& app_;
    Settings& settings_;
    std::shared_ptr<const LevelTable> levels_;
    engine::ControlSet controls_;
    engine::KeyListener backKey_;
    engine::GroupPtr group_;
    std::vector<Choice> rows_;
    std::vector<engine::TextPtr> values_;
};

}  // namespace game
