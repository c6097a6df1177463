#pragma once

#include <string>

namespace game {

/// What the grown-ups' corner says, in one of the screen's languages.
struct CornerWords {
    const char* title;
    const char* music;
    const char* sounds;  // the spoken words and the other sounds together
    const char* muted;
    const char* age;
    const char* playTime;
    const char* classroom;
    const char* kiosk;
    const char* notices;
    const char* analytics;
    const char* on;
    const char* off;
    const char* minutes;  // after a number of minutes
    const char* level;    // before a level's number
    const char* back;
    const char* reducedMotion;
    const char* switchMode;
    const char* scanInterval;
    const char* seconds;  // after a number of seconds
    const char* screenLanguage;
    const char* automatic;  // the screen's language as the device has it
    const char* spokenWords;
    const char* english;   // the spoken words as the game was made
    const char* asScreen;  // the spoken words in the screen's language
    const char* progress;
};

/// The corner's words in `language` (zh-Hant, zh-Hans, ja; English otherwise).
CornerWords cornerWordsFor(const std::string& language);

}  // namespace game
