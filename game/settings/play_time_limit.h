#pragma once

#include "engine/app/app.h"
#include "game/settings/settings.h"

namespace game {

/// The play-time limit at work: counts the time played since the bears last
/// rested, and once it reaches the limit the settings give, ends whatever is
/// on screen (a match included) for the resting-bears screen, which stays
/// until a grown-up passes the check. Time on the resting screen starts the
/// count again. `settings` must outlive it; made after the app, dropped before.
class PlayTimeLimit {
public:
    PlayTimeLimit(engine::App& app, const Settings& settings);

    /// Milliseconds played since the bears last rested.
    double playedMs() const { return playedMs_; }

private:
    void onFrame(double dtMs);

    engine::App& app_;
    const Settings& settings_;
    engine::FrameListener frames_;
    double playedMs_ = 0;
};

}  // namespace game
