#pragma once

#include <array>
#include <functional>

#include "engine/app/app.h"
#include "game/match/match_frame.h"
#include "game/match/side.h"

namespace game {

/// Level 3's two bears and the bomb between them: the hug and pass poses
/// with their pass marks and hands, the throw from one bear to the other
/// and the explosion on the loser.
class Game3Bomb {
public:
    static constexpr double THROW_MS = 1000;
    static constexpr double THROW_STEP_MS = 100;
    static constexpr int THROW_STEPS = 10;
    static constexpr double EXPLOSION_STEP_MS = 200;

    /// Where a bear stands (the celebration starts there too).
    static engine::Point bearAt(Side side);
    static constexpr int EXPLOSION_STEPS = 6;

    /// What the throw and the explosion tell the level.
    struct Hooks {
        std::function<void(Side receiver)> catching;  ///< the throw's last step: the receiver's clock is due
        std::function<void(Side receiver)> landed;    ///< the bomb is in the receiver's arms
        std::function<void(Side winner)> celebrate;   ///< the explosion's last step
    };

    /// Builds both bears and the bomb on `group` in the match start picture,
    /// the right bear's pass mark still hidden. The robot's bear, if any,
    /// wears its own pictures.
    Game3Bomb(engine::App& app, engine::Group& group, const MatchFrame& frame, Hooks hooks);
    Game3Bomb(const Game3Bomb&) = delete;
    Game3Bomb& operator=(const Game3Bomb&) = delete;

    /// The match start picture: the left bear hugs the bomb, which spins;
    /// the right bear stands in its pass pose with its pass mark. A throw
    /// or an explosion under way stops.
    void showStart();
    /// Shows the right bear's pass mark (held back during the first intro).
    void showRightPassMark();
    /// Throws the bomb from the other bear to `receiver`.
    void throwTo(Side receiver);
    /// `side`'s two hands let go of the bomb, once.
    void playHands(Side side);
    /// The pause popup holds the bomb's spin; continue lets it go on.
    void freeze();
    void unfreeze();
    /// The bomb goes off on `loser`: the flight and any throw stop, and
    /// the explosion plays its six steps.
    void explode(Side loser);
    /// The loser's picture goes when the finish popup opens.
    void removeLosePicture();
    /// The bear holding the bomb: the one not standing in its pass pose.
    Side holder() const;

private:
    struct Bear {
        engine::ImagePtr hugBear, passBear, passMark, losePicture;
        std::array<engine::SpritePtr, 2> hands;
    };
    Bear& bear(Side side) { return bears_[sideIndex(side)]; }
    const Bear& bear(Side side) const { return bears_[sideIndex(side)]; }
    void buildBear(Side side);
    void showHug(Side side, bool hugging);
    void throwStep(int step, Side thrower, Side receiver);
    void explosionStep(int step, Side loser);

    engine::App& app_;
    engine::TweenSet tweens_{app_.tweens()};  // what this starts goes with it
    engine::Group& group_;
    const MatchFrame& frame_;
    Hooks hooks_;
    engine::TimerSet timers_;
    std::array<Bear, 2> bears_;
    engine::SpritePtr bomb_, bang_;
};

}  // namespace game
