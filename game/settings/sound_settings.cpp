/*
 * Carries the stored sound settings over to the mixer, once at construction and again after each
 * settings change.
 */
#include "game/settings/sound_settings.h"

#include "game/match/channels.h"
#include "game/settings/setting_list.h"

namespace game {

SoundSettings::SoundSettings(const Settings& settings, engine::Mixer& mixer)
    : settings_(settings), mixer_(mixer), subscription_(settings.subscribe([this] { apply(); })) {
    groupChannels(mixer_);
    apply();
}

void SoundSettings::apply() {
    // The settings count in percent and the mixer in fractions, so 80 arrives as 0.8.
    mixer_.setGroupVolume(sound_group::MUSIC, settings_.get(setting::MUSIC_VOLUME) / 100.0);
    mixer_.setGroupVolume(sound_group::VOICES, settings_.get(setting::VOICE_VOLUME) / 100.0);
    mixer_.setGroupVolume(sound_group::EFFECTS, settings_.get(setting::EFFECT_VOLUME) / 100.0);
    mixer_.setMuted(settings_.get(setting::MUTED));
}

}  // namespace game
