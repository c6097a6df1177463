/*
 * Holds what every channel is doing and tells the output to follow. A file is read, measured and
 * handed over by load, which gives it the id that play looks up later. Nothing comes back from the
 * output, so update counts a one-shot sound's length down on the caller's clock and stops the
 * channel itself. Loudness goes out through sendVolume, which combines channel volume, group
 * volume and mute. Suspension is kept apart from the channel states, so play, resume and attach
 * each look at it before a channel may sound.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/sound_length.h"
#include "engine/core/log.h"
#include "engine/system/bounded_file.h"

namespace engine {

namespace {

// Far above any sound the game has (its longest music is 1.4 MB): only a
// file that could never be one is refused unread.
constexpr std::uintmax_t MAX_SOUND_BYTES = 64 * 1024 * 1024;

// Used by load and again by attach, so a sound read a second time meets the same size limit.
std::optional<std::string> readSound(const std::filesystem::path& file, std::string& problem) {
    return readBoundedFile(file, {.maxBytes = MAX_SOUND_BYTES}, problem);
}

// `volume` within 0..1; a value outside (NaN too) is printed and set to the nearer end.
double clampedVolume(double volume, const std::string& owner) {
    // Asks whether the value is inside, not outside: NaN fails both comparisons and so goes on to
    // the clamping.
    if (volume >= 0.0 && volume <= 1.0) return volume;
    const double clamped = volume > 1.0 ? 1.0 : 0.0;  // NaN falls to 0 as well
    log::notice("AUDIO", "volume for " + owner + " is outside 0 to 1, set to " + (clamped > 0 ? "1" : "0"));
    return clamped;
}

}  // namespace

Mixer::Mixer(std::unique_ptr<AudioOutput> output, std::filesystem::path soundFolder)
    : output_(std::move(output)), soundFolder_(std::move(soundFolder)) {
    // The array has no initialiser in the class; without this the group volumes would be
    // indeterminate.
    groupVolumes_.fill(1.0);
}

Sound Mixer::load(const std::string& path) {
    // Recorded before the lookup, so a repeated load shows up in calls() even though no file is
    // read.
    calls_.push_back({MixerOperation::Load, 0, path, Loop::Once, 0});
    if (auto known = byPath_.find(path); known != byPath_.end()) return known->second;

    Sound sound;
    const std::filesystem::path file = soundFolder_ / path;
    std::string problem;
    const std::optional<std::string> bytes = readSound(file, problem);
    const std::optional<double> length = bytes ? soundLengthMs(*bytes) : std::nullopt;
    if (!bytes) {
        log::notice("AUDIO", "cannot load " + path + ": cannot read " + file.string() +
                                 (problem.empty() ? "" : " (" + problem + ")"));
    } else if (!length) {
        log::notice("AUDIO", "cannot load " + path + ": not a WAV, MP3 or FLAC file");
    } else if (!output_->load(static_cast<int>(sounds_.size()) + 1, *bytes)) {
        log::notice("AUDIO", "cannot load " + path + ": cannot decode it");
    } else {
        // Only a sound the output accepted takes a slot, which keeps ids free of gaps. With 4
        // sounds held the output was offered id 5, and after this push size() is 5 as well; had it
        // refused, the next file would be offered 5 again.
        sounds_.push_back({path, *length});
        sound.id = static_cast<int>(sounds_.size());
    }
    byPath_.emplace(path, sound);
    return sound;
}

void Mixer::play(Sound sound, int channel, Loop loop) {
    if (!checkChannel(channel)) return;
    // The id is a plain public number, so it is checked at both ends before it becomes an index. A
    // bad one is still recorded, with an empty path, and the channel keeps what it had.
    const bool known = sound.isValid() && sound.id <= static_cast<int>(sounds_.size());
    const LoadedSound* loaded = known ? &sounds_[static_cast<std::size_t>(sound.id - 1)] : nullptr;
    calls_.push_back({MixerOperation::Play, channel, loaded ? loaded->path : "", loop, 0});
    if (!loaded) {
        log::notice("AUDIO", "no sound to play on channel " + std::to_string(channel));
        return;
    }
    Channel& c = at(channel);
    c.state = ChannelState::Playing;
    c.path = loaded->path;
    c.loop = loop;
    c.remainingMs = loaded->lengthMs;
    c.used = true;
    sendVolume(channel);
    output_->play(sound.id, channel, loop);
    // The state stays Playing while the output is held, which is how setSuspended(false) later
    // knows to let this sound go.
    if (suspended_) output_->pause(channel);
}

void Mixer::setVolume(int channel, double volume) {
    if (!checkChannel(channel)) return;
    const double clamped = clampedVolume(volume, "channel " + std::to_string(channel));
    calls_.push_back({MixerOperation::SetVolume, channel, "", Loop::Once, clamped});
    at(channel).volume = clamped;
    at(channel).used = true;
    sendVolume(channel, /*always=*/true);
}

double Mixer::volume(int channel) const { return checkChannel(channel) ? at(channel).volume : 0.0; }

void Mixer::setGroup(int channel, int group) {
    if (!checkChannel(channel) || !checkGroup(group)) return;
    at(channel).group = group;
    sendVolume(channel);
}

void Mixer::setGroupVolume(int group, double volume) {
    if (!checkGroup(group)) return;
    groupVolumes_[static_cast<std::size_t>(group)] = clampedVolume(volume, "group " + std::to_string(group));
    for (int channel = 1; channel <= CHANNEL_COUNT; ++channel) {
        if (at(channel).group == group) sendVolume(channel);
    }
}

// Tests the range itself instead of calling checkGroup, so asking about a group outside prints
// nothing.
double Mixer::groupVolume(int group) const {
    return group >= 0 && group < GROUP_COUNT ? groupVolumes_[static_cast<std::size_t>(group)] : 0.0;
}

void Mixer::setMuted(bool muted) {
    muted_ = muted;
    for (int channel = 1; channel <= CHANNEL_COUNT; ++channel) sendVolume(channel);
}

double Mixer::heardVolume(int channel) const {
    if (!checkChannel(channel) || muted_) return 0.0;
    // A channel at 0.5 in a group at 0.4 is heard at 0.2.
    return at(channel).volume * groupVolume(at(channel).group);
}

void Mixer::sendVolume(int channel, bool always) {
    Channel& c = at(channel);
    const double heard = heardVolume(channel);
    if (!always && heard == c.sentVolume) return;
    c.sentVolume = heard;
    output_->setVolume(channel, heard);
}

void Mixer::pause(int channel) {
    if (!checkChannel(channel)) return;
    calls_.push_back({MixerOperation::Pause, channel, "", Loop::Once, 0});
    if (at(channel).state != ChannelState::Playing) return;
    at(channel).state = ChannelState::Paused;
    output_->pause(channel);
}

void Mixer::resume(int channel) {
    if (!checkChannel(channel)) return;
    calls_.push_back({MixerOperation::Resume, channel, "", Loop::Once, 0});
    if (at(channel).state != ChannelState::Paused) return;
    at(channel).state = ChannelState::Playing;
    // While suspended only the state changes; the output carries on when setSuspended(false) finds
    // the channel Playing.
    if (!suspended_) output_->resume(channel);
}

void Mixer::setSuspended(bool suspended) {
    if (suspended == suspended_) return;
    suspended_ = suspended;
    for (int channel = 1; channel <= CHANNEL_COUNT; ++channel) {
        // Channels the game paused itself are passed over both ways, so coming back from the
        // background does not start them.
        if (at(channel).state != ChannelState::Playing) continue;
        if (suspended)
            output_->pause(channel);
        else
            output_->resume(channel);
    }
}

void Mixer::stop(int channel) {
    if (!checkChannel(channel)) return;
    calls_.push_back({MixerOperation::Stop, channel, "", Loop::Once, 0});
    at(channel).state = ChannelState::Stopped;
    output_->stop(channel);
}

bool Mixer::isPaused(int channel) const { return state(channel) == ChannelState::Paused; }

bool Mixer::isPlaying(int channel) const { return state(channel) == ChannelState::Playing; }

ChannelState Mixer::state(int channel) const {
    return checkChannel(channel) ? at(channel).state : ChannelState::Stopped;
}

void Mixer::attach(std::unique_ptr<AudioOutput> output) {
    output_ = std::move(output);
    // A new output has its channels at full volume; the value last sent to the old one would make
    // sendVolume skip changes this one needs.
    for (Channel& c : channels_) c.sentVolume = 1;
    // Ids are given out again by position, so every Sound the game already holds means the same
    // file on the new output.
    for (std::size_t i = 0; i < sounds_.size(); ++i) {
        std::string problem;
        const std::optional<std::string> bytes = readSound(soundFolder_ / sounds_[i].path, problem);
        if (!bytes || !output_->load(static_cast<int>(i) + 1, *bytes))
            log::notice("AUDIO", "cannot load " + sounds_[i].path + ": cannot decode it");
    }
    for (int channel = 1; channel <= CHANNEL_COUNT; ++channel) {
        const Channel& c = at(channel);
        if (!c.used) continue;
        sendVolume(channel, /*always=*/true);
        if (c.state == ChannelState::Stopped) continue;
        // The lookup cannot fail: a channel that is not stopped took its path from sounds_, and
        // load enters each of those paths in byPath_. remainingMs is left alone, so a one-shot
        // sound still ends on the mixer's clock.
        output_->play(byPath_.at(c.path).id, channel, c.loop);
        if (c.state == ChannelState::Paused || suspended_) output_->pause(channel);
    }
}

void Mixer::update(double nowMs) {
    // Time only moves forward here. After 1000, a call with 1016 counts 16 ms; a following 900
    // counts nothing and leaves nowMs_ at 1016, so no stretch is counted twice.
    const double elapsed = nowMs_ && nowMs > *nowMs_ ? nowMs - *nowMs_ : 0.0;
    if (!nowMs_ || nowMs > *nowMs_) nowMs_ = nowMs;
    for (int channel = 1; channel <= CHANNEL_COUNT; ++channel) {
        Channel& c = at(channel);
        if (c.state != ChannelState::Playing || c.loop == Loop::Forever) continue;
        c.remainingMs -= elapsed;
        if (c.remainingMs > 0) continue;
        c.state = ChannelState::Stopped;
        // Keep the speakers in step with the clock.
        output_->stop(channel);
    }
}

std::vector<MixerCall> Mixer::callsOn(int channel) const {
    std::vector<MixerCall> on;
    for (const MixerCall& call : calls_) {
        // Loads are stored under channel 0 and are left out even when 0 is asked for. A channel
        // outside the range just gives an empty list.
        if (call.channel == channel && call.operation != MixerOperation::Load) on.push_back(call);
    }
    return on;
}

ChannelReport Mixer::report(int channel) const {
    if (!checkChannel(channel)) return {channel, ChannelState::Stopped, 0.0, "", Loop::Once};
    const Channel& c = at(channel);
    return {channel, c.state, c.volume, c.path, c.loop};
}

std::string Mixer::reportText() const {
    std::string text;
    for (int channel = 1; channel <= CHANNEL_COUNT; ++channel) {
        if (at(channel).used) text += report(channel).text() + "\n";
    }
    return text;
}

bool Mixer::checkGroup(int group) const {
    if (group >= 0 && group < GROUP_COUNT) return true;
    log::notice("AUDIO",
                "no group " + std::to_string(group) + " (groups are 0 to " + std::to_string(GROUP_COUNT - 1) + ")");
    return false;
}

// at() subtracts 1 and indexes without a check, so a number from a caller has to pass here first.
bool Mixer::checkChannel(int channel) const {
    if (channel >= 1 && channel <= CHANNEL_COUNT) return true;
    log::notice("AUDIO", "no channel " + std::to_string(channel) + " (channels are 1 to 32)");
    return false;
}

}  // namespace engine
