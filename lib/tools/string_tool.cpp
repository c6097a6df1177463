/*
 * Splits text with a regular expression that is compiled on each call and checked before the
 * search, so a bad separator throws before any piece is made.
 */
#include "lib/tools/string_tool.h"

#include <regex>
#include <stdexcept>

namespace lib {

std::vector<std::string> StringTool::split(const std::string& text, const std::string& separator) {
    std::regex pattern;
    try {
        pattern = std::regex(separator);
    } catch (const std::regex_error&) {
        throw std::invalid_argument("invalid delimiter pattern: " + separator);
    }
    // A separator that can match nothing would cut between every character for ever.
    if (std::regex_search(std::string(), pattern)) throw std::invalid_argument("delimiter matches empty string!");
    std::vector<std::string> pieces;
    auto start = text.cbegin();
    for (std::sregex_iterator match(text.cbegin(), text.cend(), pattern), end; match != end; ++match) {
        pieces.emplace_back(start, (*match)[0].first);
        start = (*match)[0].second;
    }
    // Added even when empty, so the result has at least one piece: "a," cut at "," gives "a" and
    // "".
    pieces.emplace_back(start, text.cend());
    return pieces;
}

}  // namespace lib
