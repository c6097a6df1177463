#pragma once

#include "engine/audio/mixer.h"
#include "game/settings/settings.h"

namespace game {

/// Keeps the mixer in step with the settings for as long as it lives: the
/// channels in their groups, each group at its volume, the mute, each change
/// heard at once (also on the sounds playing). Both must outlive it.
class SoundSettings {
public:
    SoundSettings(const Settings& settings, engine::Mixer& mixer);

private:
    void apply();

    const Settings& settings_;
    engine::Mixer& mixer_;
    ChangeSubscription subscription_;
};

}  // namespace game
