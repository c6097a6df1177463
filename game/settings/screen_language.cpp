/*
 * Hands the chosen language to the service client, then builds the translations for the language
 * the client reports.
 */
#include "game/settings/screen_language.h"

#include "game/pemlo_utils.h"
#include "game/settings/setting_list.h"
#include "lib/pemlo/appInfo/app_info.h"

namespace game {

void applyScreenLanguage(engine::App& app, const Settings& settings) {
    using lib::pemlo::AppInfo;
    if (!AppInfo::infoInitialized()) return;
    const std::string chosen = settings.get(setting::SCREEN_LANGUAGE);
    // The default, "auto", goes in as no language at all; "ja" goes in as itself.
    AppInfo::languageTest(chosen == setting::SCREEN_LANGUAGE.defaultValue ? std::nullopt
                                                                          : std::optional<std::string>(chosen));
    pemlo_utils::genTranslation(app, AppInfo::language());
}

}  // namespace game
