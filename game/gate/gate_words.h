#pragma once

#include <string>
#include <vector>

namespace game {

/// What the grown-ups' check says, in one of the screen's languages.
struct GateWords {
    const char* title;
    const char* instruction;  // the number follows on its own line
    const char* wrong;        // after a wrong number, with a new one shown
    const char* locked;       // while it takes no keys after too many wrong numbers
    const char* back;
};

/// The check's words in `language` (zh-Hant, zh-Hans, ja; English otherwise).
GateWords gateWordsFor(const std::string& language);

/// `digits` (each 0 to 9) written out one word each, as a grown-up reads
/// them in `language`: "four, seven, two" in English.
std::string digitsInWords(const std::vector<int>& digits, const std::string& language);

}  // namespace game
