/*
 * Puts one run's settings to work and keeps the app in step with them. The constructor lays the
 * starting values over the stored ones, installs the grown-up's check, calls followSettings() once
 * and then subscribes it to later changes.
 */
#include "game/settings/live_settings.h"

#include <utility>

#include "game/gate/grown_up_gate.h"
#include "game/settings/screen_language.h"
#include "game/settings/setting_list.h"

namespace game {

LiveSettings::LiveSettings(engine::App& app, const StartingSettings& start)
    : app_(app), settings_(app.system()), sound_(settings_, app.mixer()), access_(app, settings_) {
    // Each starting value is laid on only when it asks for something, so a run started without it
    // keeps the stored choice.
    if (start.muted) settings_.setForThisRun(setting::MUTED, true);
    if (!start.grownUpGate) settings_.setForThisRun(setting::GROWN_UP_GATE, false);
    if (!start.spokenWords.empty()) settings_.setForThisRun(setting::SPOKEN_WORDS, start.spokenWords);
    if (start.switchMode) settings_.setForThisRun(setting::SWITCH_MODE, true);
    if (start.reducedMotion) settings_.setForThisRun(setting::REDUCED_MOTION, true);
    if (!start.screenLanguage.empty()) settings_.setForThisRun(setting::SCREEN_LANGUAGE, start.screenLanguage);
    // Noted before the first followSettings(), so that call finds no new language and builds no
    // translations.
    languageChosen_ = settings_.get(setting::SCREEN_LANGUAGE);
    installGrownUpGate(app_, settings_);
    // --kiosk holds for its run; a kiosk chosen in the corner lasts.
    if (app_.isKiosk()) settings_.setForThisRun(setting::KIOSK, true);
    followSettings();
    appFollows_ = settings_.subscribe([this] { followSettings(); });
}

void LiveSettings::followSettings() {
    app_.setKiosk(settings_.get(setting::KIOSK));
    app_.tweens().setReducedMotion(settings_.get(setting::REDUCED_MOTION));
    // Only a new choice of language builds the translations again.
    const std::string chosen = settings_.get(setting::SCREEN_LANGUAGE);
    // The exchange stores the new choice and gives back the old: "en" to "ja" applies once, and a
    // later volume change compares "ja" with "ja".
    if (chosen != std::exchange(languageChosen_, chosen)) applyScreenLanguage(app_, settings_);
}

LiveSettings::~LiveSettings() { app_.system().setLinkGate({}); }

}  // namespace game
