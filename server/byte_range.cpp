/*
 * Turns the text of a Range header and a file's size into the one part to send. The unit is
 * checked first, then the numbers on either side of the dash choose between a suffix, an
 * open-ended and a closed range. Text it cannot use gives the default result, the whole file.
 */
#include "server/byte_range.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace service {

namespace {

// Digits only, and no more than fit.
std::optional<std::uint64_t> position(std::string_view digits) {
    // Eighteen digits stay below 10^18, so the sum below cannot overflow; a longer number counts
    // as malformed.
    if (digits.empty() || digits.size() > 18) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + std::uint64_t(c - '0');
    }
    return value;
}

bool isBytesUnit(std::string_view unit) {
    constexpr std::string_view BYTES = "bytes";
    if (unit.size() != BYTES.size()) return false;
    for (std::size_t i = 0; i < unit.size(); ++i)
        if ((unit[i] | 0x20) != BYTES[i]) return false;
    return true;
}

}  // namespace

AskedRange askedRange(const std::string& header, std::uint64_t size) {
    const std::string_view text = header;
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || !isBytesUnit(text.substr(0, equals))) return {};
    std::string_view spec = text.substr(equals + 1);
    while (!spec.empty() && (spec.front() == ' ' || spec.front() == '\t')) spec.remove_prefix(1);
    while (!spec.empty() && (spec.back() == ' ' || spec.back() == '\t')) spec.remove_suffix(1);
    const std::size_t dash = spec.find('-');
    if (dash == std::string_view::npos || spec.find(',') != std::string_view::npos) return {};
    const std::optional<std::uint64_t> first = position(spec.substr(0, dash));
    const std::optional<std::uint64_t> last = position(spec.substr(dash + 1));
    if (!first) {
        // The last `last` bytes.
        if (dash != 0 || !last) return {};
        if (*last == 0 || size == 0) return {AskedRange::PastTheEnd};
        // "bytes=-500" of 2000 bytes gives first 1500 and length 500; a suffix longer than the
        // file gives all of it.
        const std::uint64_t length = std::min(*last, size);
        return {AskedRange::Part, size - length, length};
    }
    if (dash + 1 < spec.size() && (!last || *last < *first)) return {};
    if (*first >= size) return {AskedRange::PastTheEnd};
    // The size is above zero here, so size - 1 cannot wrap. Of 1000 bytes, "900-1999" ends at 999
    // and has length 100.
    const std::uint64_t end = last ? std::min(*last, size - 1) : size - 1;
    return {AskedRange::Part, *first, end - *first + 1};
}

}  // namespace service
