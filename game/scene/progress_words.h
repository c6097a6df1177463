#pragma once

#include <string>

namespace game {

/// What the progress page says, in one of the screen's languages.
struct ProgressWords {
    const char* title;
    const char* right;     // beside the bar of right answers
    const char* wrong;     // beside the bar of wrong answers
    const char* lastDays;  // under the title, before the number of days the bars count
    const char* days;      // after it
    const char* matches;   // before the matches played per level
    const char* level;     // before a level's number
    const char* minutes;   // before the minutes played
    const char* clear;
    const char* back;
};

/// The progress page's words in `language` (zh-Hant, zh-Hans, ja; English otherwise).
ProgressWords progressWordsFor(const std::string& language);

}  // namespace game
