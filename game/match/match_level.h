#pragma once

#include <optional>

#include "engine/display/geometry.h"
#include "engine/display/group.h"
#include "game/match/side.h"

namespace game {

/// Which popup a restart or an exit came from.
enum class MatchPopup { Pause, Finish };

/// Where the winner's celebration stands on the screen.
struct CelebrationLayout {
    engine::Point winner;  ///< the win sprite, and the ribbon behind it
    engine::Point ribbon;
    /// The loser's picture; none when the level shows its own (level 3).
    std::optional<engine::Point> loser;
};

/// What a level does at the match frame's moments. The frame owns the
/// intro, the popups, the celebration, the sound toggles and the back key;
/// the level owns its question, its board and its timers. Each level keeps
/// what a visit makes in one visit object, made in buildScreen() and
/// dropped whole in leave(), so nothing of a visit needs resetting by hand.
class MatchLevel {
public:
    virtual ~MatchLevel() = default;

    /// Builds the level's screen into the scene's group, beneath the
    /// frame's columns. Answer controls start hidden.
    virtual void buildScreen(engine::Group& group) = 0;
    /// End of the entry intro: the first match of the visit begins.
    virtual void startMatch() = 0;
    /// End of a restart intro: play goes live again.
    virtual void restartPlay() = 0;
    /// The pause popup opens: hold speech, kept timers and answer input.
    virtual void freeze() = 0;
    /// Continue: let go of what freeze() held.
    virtual void unfreeze() = 0;
    /// A restart from `popup`, before the restart intro: back to a clean
    /// board. The frame resets the scores itself.
    virtual void resetForRestart(MatchPopup popup) = 0;
    /// The match is decided: take play off the screen, stop speech and
    /// timers, before the celebration.
    virtual void clearForEnd(Side winner) = 0;
    /// The finish popup opens: take away whatever the level showed of the
    /// celebration itself (nothing in most levels).
    virtual void clearForFinish() {}
    /// Where the frame puts the celebration for `winner`.
    virtual CelebrationLayout celebrationLayout(Side winner) const = 0;
    /// The scene is left: stop speech, cancel every timer of the level and
    /// forget the match.
    virtual void leave() = 0;
};

}  // namespace game
