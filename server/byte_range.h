#pragma once

#include <cstdint>
#include <string>

namespace service {

/// What a Range header asks of a file: the whole of it (no header, one the
/// service does not serve such as several ranges, or a malformed one), one
/// part, or a part that lies past its end.
struct AskedRange {
    enum Kind { Whole, Part, PastTheEnd };
    Kind kind = Whole;
    std::uint64_t first = 0;   ///< of the part
    std::uint64_t length = 0;  ///< of the part
};

/// The range `header` ("bytes=0-499", "bytes=500-", "bytes=-500") asks of a
/// file of `size` bytes; a last byte past the end is the file's last.
AskedRange askedRange(const std::string& header, std::uint64_t size);

}  // namespace service
