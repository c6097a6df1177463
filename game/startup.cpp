/*
 * Takes the launch steps in order: the service client, the shared scene state, the app's identity,
 * then the screen language.
 */
#include "game/startup.h"

#include "game/pemlo_utils.h"
#include "game/settings/screen_language.h"
#include "lib/pemlo/appInfo/app_info.h"
#include "lib/pemlo/appInfo/service_client.h"

namespace game {

void runStartUpDuties(engine::App& app, const Settings& settings) {
    using lib::pemlo::AppInfo;
    // The client works through the platform pieces for the whole run.
    const lib::pemlo::ServicePlatform platform = lib::pemlo::servicePlatformOf(app);
    lib::pemlo::loadServiceClient(platform, lib::pemlo::readServiceSettings(app.system()));
    app.addExitListener([] { lib::pemlo::unloadServiceClient(); });

    // Replaces the whole shared state, so `config` can only be stored after this line.
    app.scenes().state() = nlohmann::json::object();
    app.scenes().state()["config"] = pemlo_utils::getConfig(app);
    // A platform name other than Android's takes the OTHER id and market.
    if (app.system().deviceInfo().platformName == AppInfo::OS_ANDROID)
        AppInfo::initInfo(ANDROID_APP_ID, ANDROID_MARKET);
    else
        AppInfo::initInfo(OTHER_APP_ID, OTHER_MARKET);
    applyScreenLanguage(app, settings);
}

}  // namespace game
