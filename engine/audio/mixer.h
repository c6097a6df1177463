#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer_record.h"

namespace engine {

/// A loaded sound. The default value, and what a failed load returns, is
/// invalid; playing it does nothing but print a line.
struct Sound {
    int id = 0;
    bool isValid() const { return id > 0; }
};

/// The game's audio: 32 numbered channels, each playing one sound at a time.
/// A channel's volume is its own and stays until set again, across plays and
/// stops. Time is the virtual clock's: a sound played once is reported
/// stopped when its length has passed in update() calls, paused time not
/// counted. Every call is recorded (calls()) so tests can check what the
/// game asked for. A channel number outside 1 to 32 is refused with a
/// printed line and the call does nothing (queries answer "stopped", 0).
///
/// Above the channels' own volumes stand the groups and the mute: each
/// channel is in one group, each group has a volume of its own, and what
/// the speakers get is the channel's volume times its group's, or nothing
/// while muted. The game decides which channels form a group; changing a
/// group's volume or the mute is heard at once, also on playing channels.
class Mixer {
public:
    static constexpr int CHANNEL_COUNT = 32;
    static constexpr int GROUP_COUNT = 8;

    /// Plays through `output`; sound paths are read relative to `soundFolder`.
    Mixer(std::unique_ptr<AudioOutput> output, std::filesystem::path soundFolder);

    /// Loads the WAV, MP3 or FLAC file at `path` once; later loads of the same path
    /// return the same sound. An unreadable or unknown file gives an invalid
    /// sound and one printed line, also only once per path.
    Sound load(const std::string& path);
    /// Starts `sound` on `channel` from its beginning, replacing what played
    /// there and ending a pause, at the channel's current volume.
    void play(Sound sound, int channel, Loop loop = Loop::Once);
    /// Sets the channel's volume, clamped to 0..1 (a value outside is
    /// printed); it holds for every later play until set again.
    void setVolume(int channel, double volume);
    /// The channel's volume, 1 until set.
    double volume(int channel) const;
    /// Holds a playing channel where it is; does nothing to a stopped one.
    void pause(int channel);
    /// Carries on a paused channel from where it was paused.
    void resume(int channel);
    /// Ends what the channel plays (also when paused); the volume stays.
    void stop(int channel);
    bool isPaused(int channel) const;
    /// True while a sound plays on the channel and is not paused.
    bool isPlaying(int channel) const;
    ChannelState state(int channel) const;

    /// Puts `channel` in `group` (0 to GROUP_COUNT - 1; every channel starts
    /// in group 0). A group outside is refused with a printed line.
    void setGroup(int channel, int group);
    /// Sets the volume of every channel in `group`, clamped to 0..1 (a value
    /// outside is printed), on top of each channel's own.
    void setGroupVolume(int group, double volume);
    /// The group's volume, 1 until set (0 for a group outside).
    double groupVolume(int group) const;
    /// Silences every channel, or lets them be heard again. The channels play
    /// on meanwhile and keep their states and volumes.
    void setMuted(bool muted);
    bool isMuted() const { return muted_; }
    /// What the speakers get on `channel`: its volume times its group's, 0
    /// while muted.
    double heardVolume(int channel) const;

    /// Holds every sound while the app is in the background (the window is
    /// minimised) and lets them go on when it is back. The channels keep
    /// their states: the game sees no pause of its own.
    void setSuspended(bool suspended);

    /// Plays through `output` from now on, brought up to what the channels
    /// hold: every sound loaded again, every used channel's volume, the
    /// sounds still playing started anew and the paused ones held. The app
    /// opens the sound device this way after its first frame is shown.
    void attach(std::unique_ptr<AudioOutput> output);

    /// Moves the mixer to `nowMs` on the virtual clock and ends the one-shot
    /// sounds whose length has passed. The first call only sets the start.
    void update(double nowMs);

    /// Every call made so far (load, play, setVolume, pause, resume, stop),
    /// oldest first.
    const std::vector<MixerCall>& calls() const { return calls_; }
    /// The recorded calls on one channel, oldest first.
    std::vector<MixerCall> callsOn(int channel) const;
    /// Forgets the recorded calls; channel states are untouched.
    void clearCalls() { calls_.clear(); }
    /// The state of one channel.
    ChannelReport report(int channel) const;
    /// One line per channel that has been used, in channel order.
    std::string reportText() const;

private:
    struct LoadedSound {
        std::string path;
        double lengthMs = 0;
    };
    struct Channel {
        ChannelState state = ChannelState::Stopped;
        double volume = 1;
        std::string path;
        Loop loop = Loop::Once;
        double remainingMs = 0;
        bool used = false;
        int group = 0;
        double sentVolume = 1;  // what the output was last told; a new one starts at full volume
    };

    bool checkChannel(int channel) const;
    bool checkGroup(int group) const;
    // Tells the output the channel's heard volume when it differs from what it has.
    void sendVolume(int channel, bool always = false);
    Channel& at(int channel) { return channels_[static_cast<std::size_t>(channel - 1)]; }
    const Channel& at(int channel) const { return channels_[static_cast<std::size_t>(channel - 1)]; }

    std::unique_ptr<AudioOutput> output_;
    std::filesystem::path soundFolder_;
    std::vector<LoadedSound> sounds_;      // sound id n is sounds_[n - 1]
    std::map<std::string, Sound> byPath_;  // failed loads are kept too, as invalid sounds
    std::array<Channel, CHANNEL_COUNT> channels_{};
    std::optional<double> nowMs_;
    std::vector<MixerCall> calls_;
    std::array<double, GROUP_COUNT> groupVolumes_;
    bool suspended_ = false;
    bool muted_ = false;
};

}  // namespace engine
