#pragma once

#include <tuple>

#include "game/settings/setting_kinds.h"

namespace game::setting {

// Every setting a grown-up may change, with its name in the settings file,
// its value until chosen otherwise and its bounds. A new setting is one line
// here and its place in ALL.

/// Percent of the music's own volume (the menu and game music, the finish).
inline constexpr NumberSetting MUSIC_VOLUME{"musicVolume", 100, 0, 100};
/// Percent of the spoken words' own volume (the question words, "ready", "go").
inline constexpr NumberSetting VOICE_VOLUME{"voiceVolume", 100, 0, 100};
/// Percent of the other sounds' own volume (clicks, bears, answers, the bomb).
inline constexpr NumberSetting EFFECT_VOLUME{"effectVolume", 100, 0, 100};
/// All sound off.
inline constexpr FlagSetting MUTED{"muted", false};
/// The grown-up's check before every link that leaves the game.
inline constexpr FlagSetting GROWN_UP_GATE{"grownUpGate", true};
/// The language the questions are written and said in: "en", English as
/// the game was made (the words drilled), or "screen", the screen's
/// language where it has voices.
inline constexpr ChoiceSetting SPOKEN_WORDS{"spokenWords", "en", {"en", "screen"}};
/// The screen's language: "auto", the device's, or one the game has.
inline constexpr ChoiceSetting SCREEN_LANGUAGE{"screenLanguage", "auto", {"auto", "en", "ja", "zh-Hans", "zh-Hant"}};
/// How quick the robots, the countdown and the thief are: gentler for the youngest, quicker for the oldest.
inline constexpr ChoiceSetting AGE_BAND{"ageBand", "5-6", {"3-4", "5-6", "7+"}};
/// Minutes of play before the bears rest until a grown-up comes; 0: no limit.
inline constexpr ChoiceSetting PLAY_TIME_LIMIT{"playTimeLimit", "off", {"off", "10", "20", "30"}};
/// The one level the menu offers (a class kept on it); 0: every level.
inline constexpr NumberSetting CLASSROOM_LEVEL{"classroomLevel", 0, 0, 9};
/// The window's close button and the fullscreen key ask a grown-up first.
inline constexpr FlagSetting KIOSK{"kiosk", false};
/// The service's notices shown on the level menu.
inline constexpr FlagSetting NOTICES{"notices", true};
/// The start-up ping that counts runs.
inline constexpr FlagSetting ANALYTICS{"analytics", true};

/// One switch plays: the focus moves on by itself, any key or tap presses.
inline constexpr FlagSetting SWITCH_MODE{"switchMode", false};
/// How long the switch's focus stays on each control, in ms.
inline constexpr NumberSetting SCAN_INTERVAL{"scanIntervalMs", 2000, 1000, 4000};
/// Less motion: what slides, grows, shakes or flies fades over instead.
inline constexpr FlagSetting REDUCED_MOTION{"reducedMotion", false};

/// Every setting, so each value read from the file is checked against its bounds.
inline constexpr std::tuple ALL{&MUSIC_VOLUME,  &VOICE_VOLUME,  &EFFECT_VOLUME,   &MUTED,
                                &GROWN_UP_GATE, &AGE_BAND,      &PLAY_TIME_LIMIT, &CLASSROOM_LEVEL,
                                &KIOSK,         &NOTICES,       &ANALYTICS,       &SPOKEN_WORDS,
                                &SWITCH_MODE,   &SCAN_INTERVAL, &REDUCED_MOTION,  &SCREEN_LANGUAGE};

}  // namespace game::setting
