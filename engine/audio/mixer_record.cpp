/*
 * Turns recorded mixer calls and channel states into single lines of text, with both text()
 * methods sharing the same number and loop wording.
 */
#include "engine/audio/mixer_record.h"

#include <cstdio>

namespace engine {

namespace {

// %g drops trailing zeros and keeps six significant digits: 0.5 becomes "0.5", where
// std::to_string would give "0.500000".
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

const char* loopName(Loop loop) { return loop == Loop::Forever ? "forever" : "once"; }

}  // namespace

std::string stateName(ChannelState state) {
    switch (state) {
        case ChannelState::Playing: return "playing";
        case ChannelState::Paused: return "paused";
        // Stopped leaves the switch for the return below, so a value is returned on every path
        // without a default case, and compilers can still warn about an enumerator that is not
        // handled.
        case ChannelState::Stopped: break;
    }
    return "stopped";
}

std::string MixerCall::text() const {
    // GCC 12 at -O2 warns falsely (-Wrestrict) on a literal + a temporary string, so this appends.
    const std::string on = std::string(" ").append(std::to_string(channel));
    switch (operation) {
        case MixerOperation::Load: return "load " + path;
        case MixerOperation::Play:
            return "play" + on + " " + (path.empty() ? "(no sound)" : path) + " " + loopName(loop);
        case MixerOperation::SetVolume: return "volume" + on + " " + number(volume);
        case MixerOperation::Pause: return "pause" + on;
        case MixerOperation::Resume: return "resume" + on;
        case MixerOperation::Stop: break;
    }
    return "stop" + on;
}

std::string ChannelReport::text() const {
    std::string line = "channel " + std::to_string(channel) + " " + stateName(state);
    if (!path.empty()) line += std::string(" ") + path + " " + loopName(loop);
    return line + " volume " + number(volume);
}

}  // namespace engine
