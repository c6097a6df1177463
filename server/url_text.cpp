/*
 * Takes request targets apart and checks or converts the texts found in them; bad input gives
 * nothing or false. parseTarget splits first and sends each piece through percentDecoded, so one
 * malformed escape in the path or the query rejects the whole target.
 */
#include "server/url_text.h"

#include <charconv>

namespace service {

namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must be there: "%41" passes, a "%4" at the end does not.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

std::optional<Target> parseTarget(std::string_view target) {
    if (target.empty() || target.front() != '/') return std::nullopt;
    const std::size_t mark = target.find('?');
    const std::string_view path = target.substr(1, mark == std::string_view::npos ? std::string_view::npos : mark - 1);
    Target parsed;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // Decoding after the split keeps an escaped slash inside its piece: "a%2Fb" is one
        // segment, "a/b". When no slash follows, the length comes out huge and substr cuts it to
        // what is left.
        const std::optional<std::string> piece = percentDecoded(path.substr(start, slash - start));
        if (!piece) return std::nullopt;
        parsed.segments.push_back(*piece);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    if (mark == std::string_view::npos) return parsed;
    std::string_view query = target.substr(mark + 1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const std::size_t eq = pair.find('=');
        const std::optional<std::string> key = percentDecoded(pair.substr(0, eq));
        const std::optional<std::string> value =
            percentDecoded(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
        if (!key || !value) return std::nullopt;
        // A repeated key keeps its last value; a pair without a name is dropped.
        if (!key->empty()) parsed.query[*key] = *value;
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return parsed;
}

std::optional<std::int64_t> wholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not belong to the number, so "17x" is
    // caught by comparing last with end.
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return value;
}

bool storableText(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead == 0) return false;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
        if (length == 0 || i + length > text.size()) return false;
        // Keeps the payload bits of the lead byte: for length 3 the mask is 0x0f, so e2 82 ac
        // starts with 2 and ends as 0x20ac.
        std::uint32_t code = lead & (0x7f >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            code = code << 6 | (next & 0x3f);
        }
        static const std::uint32_t SHORTEST[] = {0, 0, 0x80, 0x800, 0x10000};
        // The bytes c0 80 decode to 0, which is below SHORTEST[2] = 0x80 and so refused as
        // overlong.
        if (code < SHORTEST[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        i += length;
    }
    return true;
}

// Moves the characters at even indexes one even place to the right, the last of them to the front,
// and leaves the odd indexes alone: "abcde" gives last = 4 and becomes "ebadc".
std::string unscrambledDeviceId(const std::string& scrambled) {
    std::string out = scrambled;
    if (scrambled.size() < 3) return out;
    const std::size_t last = (scrambled.size() - 1) / 2 * 2;
    out[0] = scrambled[last];
    for (std::size_t i = 2; i <= last; i += 2) out[i] = scrambled[i - 2];
    return out;
}

}  // namespace service
