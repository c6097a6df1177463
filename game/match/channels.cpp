/*
 * Starts sounds on the channels their cues name and sorts the mixer's channels into volume groups
 * for voices, music and effects.
 */
#include "game/match/channels.h"

namespace game {

void play(engine::Mixer& mixer, const SoundCue& cue) { play(mixer, cue, cue.path); }

void play(engine::Mixer& mixer, const SoundCue& cue, const std::string& path) {
    mixer.play(mixer.load(path), cue.channel, cue.loop);
    // Set on the channel and not on the sound, so it also holds for a later cue there that names
    // no volume.
    if (cue.volume) mixer.setVolume(cue.channel, *cue.volume);
}

int soundGroupOf(int channel) {
    if (channel >= channel::FIRST_WORD && channel <= channel::LAST_WORD) return sound_group::VOICES;
    if (channel == channel::READY || channel == channel::GO || channel == channel::HOW_TO ||
        channel == channel::GATE_PROMPT)
        return sound_group::VOICES;
    if (channel == channel::MENU_MUSIC || channel == channel::GAME_MUSIC || channel == channel::FINISH)
        return sound_group::MUSIC;
    // Channel 20, for example, passes none of the tests above and lands here.
    return sound_group::EFFECTS;
}

void groupChannels(engine::Mixer& mixer) {
    for (int channel = 1; channel <= engine::Mixer::CHANNEL_COUNT; ++channel)
        mixer.setGroup(channel, soundGroupOf(channel));
}

void setVolumeUnlessPaused(engine::Mixer& mixer, int channel, double volume) {
    if (!mixer.isPaused(channel)) mixer.setVolume(channel, volume);
}

}  // namespace game
