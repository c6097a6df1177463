#include "game/match/channels.h"

namespace game {

void play(engine::Mixer& mixer, const SoundCue& cue) {
    mixer.play(mixer.load(cue.path), cue.channel, cue.loop);
    if (cue.volume) mixer.setVolume(cue.channel, *cue.volume);
}

void setVolumeUnlessPaused(engine::Mixer& mixer, int channel, double volume) {
    if (!mixer.isPaused(channel)) mixer.setVolume(channel, volume);
}

}  // namespace game
