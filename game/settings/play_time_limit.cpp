/*
 * Adds up frame times on every screen but the resting one, and goes there once the chosen limit is
 * reached.
 */
#include "game/settings/play_time_limit.h"

#include "game/scene/scene_names.h"
#include "game/settings/setting_list.h"

namespace game {

PlayTimeLimit::PlayTimeLimit(engine::App& app, const Settings& settings)
    : app_(app), settings_(settings), frames_(app.frames(), [this](double dtMs) { onFrame(dtMs); }) {}

void PlayTimeLimit::onFrame(double dtMs) {
    if (app_.scenes().current() == scene::RESTING) {
        playedMs_ = 0;
        return;
    }
    playedMs_ += dtMs;
    const std::string limit = settings_.get(setting::PLAY_TIME_LIMIT);
    // Must come before std::stod, which throws on a word. A limit of "10" is 600000 ms.
    if (limit == "off") return;
    // The choices are whole minutes.
    if (playedMs_ >= std::stod(limit) * 60000) app_.scenes().gotoScene(scene::RESTING);
}

}  // namespace game
