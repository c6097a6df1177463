#pragma once

#include "engine/app/app.h"
#include "game/settings/settings.h"

namespace game {

/// Makes the screen's language the one the settings choose (the device's
/// when "auto") and builds the translations for it. Does nothing before the
/// service client, which holds the language, is set up at the start.
void applyScreenLanguage(engine::App& app, const Settings& settings);

}  // namespace game
