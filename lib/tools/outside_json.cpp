#include "lib/tools/outside_json.h"

#include <algorithm>

namespace lib {

int jsonNestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> parseOutsideJson(std::string_view text) {
    // The parser itself copes with any depth, but copying, printing and
    // comparing the value recurse: a deep value is refused before it exists.
    if (jsonNestingDepth(text) > MAX_JSON_DEPTH) return std::nullopt;
    nlohmann::json decoded = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (decoded.is_discarded()) return std::nullopt;
    return decoded;
}

}  // namespace lib
