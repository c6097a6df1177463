#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The playing time in milliseconds of a WAV, MP3 or FLAC file held in
/// `bytes`, read from its headers without decoding; nothing when the bytes
/// are none of them (or a FLAC does not say its length). An MP3's encoder delay and padding are left out when its LAME
/// header names them.
std::optional<double> soundLengthMs(std::string_view bytes);

}  // namespace engine
