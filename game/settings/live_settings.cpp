#include "game/settings/live_settings.h"

#include "game/grown_up_gate.h"
#include "game/settings/setting_list.h"

namespace game {

LiveSettings::LiveSettings(engine::App& app, const StartingSettings& start)
    : app_(app), settings_(app.system()), sound_(settings_, app.mixer()), access_(app, settings_) {
    if (start.muted) settings_.setForThisRun(setting::MUTED, true);
    if (!start.grownUpGate) settings_.setForThisRun(setting::GROWN_UP_GATE, false);
    if (start.switchMode) settings_.setForThisRun(setting::SWITCH_MODE, true);
    installGrownUpGate(app_, settings_);
}

LiveSettings::~LiveSettings() { app_.system().setLinkGate({}); }

}  // namespace game
