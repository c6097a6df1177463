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

/// One switch plays: the focus moves on by itself, any key or tap presses.
inline constexpr FlagSetting SWITCH_MODE{"switchMode", false};
/// How long the switch's focus stays on each control, in ms.
inline constexpr NumberSetting SCAN_INTERVAL{"scanIntervalMs", 2000, 1000, 4000};

/// Every setting, so each value read from the file is checked against its bounds.
inline constexpr std::tuple ALL{&MUSIC_VOLUME,  &VOICE_VOLUME, &EFFECT_VOLUME, &MUTED,
                                &GROWN_UP_GATE, &SWITCH_MODE,  &SCAN_INTERVAL};

}  // namespace game::setting
