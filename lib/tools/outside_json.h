#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace lib {

/// How deep JSON from outside (a file, a service answer) may nest: `{"a":[1]}`
/// is 2 deep. Far more than any file or answer of the game needs, and shallow
/// enough that copying or printing the value never runs out of stack.
constexpr int MAX_JSON_DEPTH = 32;

/// The decoded value of `text`, or nothing when it is not JSON or nests
/// deeper than MAX_JSON_DEPTH (refused before anything is built).
std::optional<nlohmann::json> parseOutsideJson(std::string_view text);

/// How deep the arrays and objects of `text` nest, counted over the brackets
/// outside strings; counting stops once it passes `limit`.
int jsonNestingDepth(std::string_view text, int limit = MAX_JSON_DEPTH);

}  // namespace lib
