#pragma once

#include "engine/app/app.h"
#include "game/settings/settings.h"

namespace game {

/// App ids and markets the maker's service knows this game by.
inline constexpr int ANDROID_APP_ID = 273;
inline constexpr const char* ANDROID_MARKET = "googlePlay";
inline constexpr int OTHER_APP_ID = 280;
inline constexpr const char* OTHER_MARKET = "appStore";

/// Once per run, before the title is first made: the service client is
/// loaded (which counts the launch), the shared state gets its `config`,
/// the client is initialised with the app's id and market (starting its
/// background update), the screen's language is the one `settings` choose
/// and the translations are built for it.
void runStartUpDuties(engine::App& app, const Settings& settings);

}  // namespace game
