#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Percent-escapes every byte of `text` outside the unreserved set of
/// RFC 3986 (letters, digits, '-', '.', '_', '~') as %XX in upper-case hex,
/// so a plain identifier comes out unchanged and UTF-8 is escaped bytewise.
std::string escapeUrl(std::string_view text);

}  // namespace engine
