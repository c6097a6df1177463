#pragma once

#include <string>

#include "engine/app/app.h"
#include "game/settings/access_modes.h"
#include "game/settings/play_time_limit.h"
#include "game/settings/settings.h"
#include "game/settings/sound_settings.h"
#include "game/settings/starting_settings.h"

namespace game {

/// The settings of one run at work: read from the documents folder with the
/// command line's starting values on top, the mixer, the kiosk, the
/// animations' motion, the screen's language and the play-time limit
/// following them and the grown-up's check standing before
/// every link while they ask for it. Made
/// after the app and dropped before it.
class LiveSettings {
public:
    LiveSettings(engine::App& app, const StartingSettings& start);
    /// Links open at once again.
    ~LiveSettings();
    LiveSettings(const LiveSettings&) = delete;
    LiveSettings& operator=(const LiveSettings&) = delete;

    Settings& settings() { return settings_; }

private:
    void followSettings();

    engine::App& app_;
    Settings settings_;
    SoundSettings sound_;
    ChangeSubscription appFollows_;  // the app's kiosk, its animations' motion and its language follow the settings
    std::string languageChosen_;     // the screen's language as last applied
    PlayTimeLimit playTime_{app_, settings_};
    AccessModes access_;
};

}  // namespace game
