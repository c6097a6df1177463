#pragma once

#include <memory>

#include "engine/app/app.h"
#include "engine/ui/focus_walker.h"
#include "game/settings/settings.h"

namespace game {

/// Play without a finger, for the whole run, following the settings live:
/// the arrows (or W A S D) and Tab walk a ring over the top screen's
/// controls and Enter or Space presses; in switch mode the ring moves on by
/// itself every scan interval and any key, or a tap anywhere, presses.
class AccessModes {
public:
    AccessModes(engine::App& app, const Settings& settings);
    ~AccessModes();
    AccessModes(const AccessModes&) = delete;
    AccessModes& operator=(const AccessModes&) = delete;

private:
    void apply();
    void startSwitch();
    void stopSwitch();

    engine::App& app_;
    const Settings& settings_;
    std::unique_ptr<engine::FocusWalker> walker_;
    bool switchOn_ = false;
    int scanMs_ = 0;
    engine::TimerId scan_;
    engine::RectPtr tapCatcher_;  // over the dialogs too: a tap anywhere is the switch
    engine::FrameListener keepOnTop_;
    ChangeSubscription subscription_;
};

}  // namespace game
