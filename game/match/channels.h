#pragma once

#include <optional>
#include <string>

#include "engine/audio/mixer.h"

namespace game {

/// Every kind of sound has a channel of its own, so it can be paused,
/// stopped or silenced by number without keeping a handle to it.
namespace channel {
inline constexpr int FIRST_WORD = 1;  ///< the k-th spoken word of a question plays on channel k
inline constexpr int LAST_WORD = 6;
inline constexpr int MENU_MUSIC = 7;
inline constexpr int GAME_MUSIC = 8;
inline constexpr int FINISH = 9;
inline constexpr int CLICK = 10;
inline constexpr int BEAR_LEFT = 11;
inline constexpr int BEAR_RIGHT = 12;
inline constexpr int RIGHT = 13;
inline constexpr int WRONG = 14;
inline constexpr int WIN = 15;
inline constexpr int LOSE = 16;
inline constexpr int THROW = 17;
inline constexpr int BOMB = 18;
inline constexpr int READY = 19;
inline constexpr int GO = 21;
inline constexpr int HOW_TO = 22;       ///< the how-to-play sentences
inline constexpr int GATE_PROMPT = 23;  ///< the grown-ups' check's spoken "ask a grown-up"
}  // namespace channel

/// The mixer's groups the plan puts its channels in, so a grown-up can turn
/// the music, the spoken words and the other sounds up or down apart.
namespace sound_group {
inline constexpr int EFFECTS = 1;  ///< clicks, bears, answers, win and lose, the bomb
inline constexpr int MUSIC = 2;    ///< the menu and game music and the finish
inline constexpr int VOICES = 3;   ///< the question words, "ready" and "go", how to play, "ask a grown-up"
}  // namespace sound_group

/// The group of a channel; channels the plan does not use are effects.
int soundGroupOf(int channel);

/// Puts every channel of `mixer` in its group.
void groupChannels(engine::Mixer& mixer);

/// Volumes the channel plan sets.
namespace volume {
inline constexpr double MENU_MUSIC = 0.5;
inline constexpr double GAME_MUSIC = 0.1;
inline constexpr double SILENT = 0;
inline constexpr double FINISH = 0.5;
inline constexpr double CLICK = 0.7;
inline constexpr double ANSWER_LEVEL2 = 0.7;
inline constexpr double THROW = 0.7;
inline constexpr double INTRO = 1;
inline constexpr double HOW_TO = 1;
}  // namespace volume

/// One entry of the channel plan: which file plays where, how often, and
/// the volume it sets (none: the channel keeps what it has).
struct SoundCue {
    int channel;
    const char* path;
    engine::Loop loop = engine::Loop::Once;
    std::optional<double> volume;
};

namespace cue {
inline const SoundCue MENU_MUSIC{channel::MENU_MUSIC, "Audio/Background/background.mp3", engine::Loop::Forever,
                                 volume::MENU_MUSIC};
inline const SoundCue GAME_MUSIC{channel::GAME_MUSIC, "Audio/Background/game.wav", engine::Loop::Forever,
                                 volume::GAME_MUSIC};
inline const SoundCue FINISH{channel::FINISH, "Audio/Background/finish.mp3", engine::Loop::Once, volume::FINISH};
inline const SoundCue CLICK{channel::CLICK, "Audio/Btn/click.mp3", engine::Loop::Once, volume::CLICK};
inline const SoundCue BEAR_LEFT{channel::BEAR_LEFT, "Audio/BearCard/bear.wav"};
inline const SoundCue BEAR_RIGHT{channel::BEAR_RIGHT, "Audio/BearCard/bear.wav"};
inline const SoundCue RIGHT{channel::RIGHT, "Audio/RightWrong/right.mp3"};
inline const SoundCue WRONG{channel::WRONG, "Audio/RightWrong/wrong.mp3"};
inline const SoundCue RIGHT_LEVEL2{channel::RIGHT, "Audio/RightWrong/right.mp3", engine::Loop::Once,
                                   volume::ANSWER_LEVEL2};
inline const SoundCue WRONG_LEVEL2{channel::WRONG, "Audio/RightWrong/wrong.mp3", engine::Loop::Once,
                                   volume::ANSWER_LEVEL2};
inline const SoundCue WIN{channel::WIN, "Audio/WinLose/win.mp3"};
inline const SoundCue LOSE{channel::LOSE, "Audio/WinLose/lose.mp3"};
inline const SoundCue THROW{channel::THROW, "Audio/Bomb/throw.wav", engine::Loop::Once, volume::THROW};
inline const SoundCue BOMB{channel::BOMB, "Audio/Bomb/bomb.mp3"};
inline const SoundCue READY{channel::READY, "Audio/Begin/ready.mp3", engine::Loop::Once, volume::INTRO};
inline const SoundCue GO{channel::GO, "Audio/Begin/go.mp3", engine::Loop::Once, volume::INTRO};
/// Its file is one of the how-to-play sentences (howToSound).
inline const SoundCue HOW_TO{channel::HOW_TO, "", engine::Loop::Once, volume::HOW_TO};
}  // namespace cue

/// Plays a cue: loads its file (once; the mixer caches), plays it on its
/// channel and sets the channel's volume when the cue names one.
void play(engine::Mixer& mixer, const SoundCue& cue);
/// Plays a cue with another file in its place: the same words in another
/// language's voice.
void play(engine::Mixer& mixer, const SoundCue& cue, const std::string& path);

/// Sets a channel's volume only while it is not paused: the plan never
/// changes the volume of music the player switched off.
void setVolumeUnlessPaused(engine::Mixer& mixer, int channel, double volume);

}  // namespace game
