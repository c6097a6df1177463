#pragma once

#include <string>
#include <string_view>

namespace engine {

/// HMAC-SHA256 of `message` under `key` (both taken as raw bytes), as 64
/// lower-case hex digits.
std::string hmacSha256Hex(std::string_view key, std::string_view message);

}  // namespace engine
