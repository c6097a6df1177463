#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The playing time in milliseconds of a WAV or MP3 file held in `bytes`,
/// read from its headers without decoding; nothing when the bytes are
/// neither. An MP3's encoder delay and padding are left out when its LAME
/// header names them.
std::optional<double> soundLengthMs(std::string_view bytes);

}  // namespace engine
