#pragma once

#include <string>

namespace game {

/// What the command line says this run starts with, on top of the settings
/// file for this run only: the file keeps what a grown-up chose.
struct StartingSettings {
    /// --mute: all sound off.
    bool muted = false;
    /// --no-grown-up-gate turns it off: links and mail open at once.
    bool grownUpGate = true;
    /// --words: the spoken words' language ("en" or "screen"); empty: as
    /// the settings file has it.
    std::string spokenWords;
    /// --lang, when it names one of the screen's languages the game has
    /// (en, ja, zh-Hans, zh-Hant); empty: as the settings file has it.
    std::string screenLanguage;
    /// --switch: one switch plays.
    bool switchMode = false;
    /// --reduced-motion, or a browser asking for less motion: fades instead of movement.
    bool reducedMotion = false;
};

}  // namespace game
