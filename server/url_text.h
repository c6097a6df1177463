#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace service {

/// `text` with its %XX escapes decoded ("+" stays "+"); nothing when an
/// escape is malformed.
std::optional<std::string> percentDecoded(std::string_view text);

/// The path and the decoded query parameters of a request target.
struct Target {
    std::vector<std::string> segments;  ///< decoded path pieces between '/', empty ones kept
    std::map<std::string, std::string> query;
};

/// Splits "/api/init/17?model=PC" into its parts; nothing when an escape is
/// malformed or the target does not begin with '/'.
std::optional<Target> parseTarget(std::string_view target);

/// A whole decimal number ("-1", "17"); nothing for anything else or one
/// that does not fit.
std::optional<std::int64_t> wholeNumber(std::string_view text);

/// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or
/// code points past U+10FFFF) and holds no NUL: what both stores keep as
/// it is.
bool storableText(std::string_view text);

/// Undoes the client's scrambling of the device identifier (its characters
/// at odd positions were rotated one place to the left).
std::string unscrambledDeviceId(const std::string& scrambled);

}  // namespace service
