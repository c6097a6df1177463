#include "game/config.h"

#include <gtest/gtest.h>

#include "engine/system/system.h"
#include "engine/system/url_launcher.h"
#include "system/temp_folder.h"

namespace game {
namespace {

// The player's files and identity from earlier releases must still be found:
// the documents folder and the device identifier come out as they always did.
TEST(AppConfigTest, ThePlayersFolderAndIdentifierStayWhereEarlierReleasesPutThem) {
    engine::testing::TempFolder folder;
    engine::HostEnvironment host;
    host.machineIdFile = folder.write("etc/machine-id", "4c0ffee1d2b34c6f9e8a7b6c5d4e3f21\n");
    host.variables["XDG_DATA_HOME"] = "/data/home";
    const engine::System system({}, "assets", std::make_unique<engine::RecordingLauncher>(), host, nullptr,
                                appConfig("").product);
    EXPECT_EQ(system.documentsFolder(), "/data/home/fruitbears");
    EXPECT_EQ(system.deviceInfo().deviceId, "fb3847c476da1ed1ce50e89d225a041f221611da98e1510e6d372f1fab4a1a18");
    EXPECT_EQ(appConfig("").product.pageHooks, "fruitbears");  // web/start.js offers Module.fruitbearsLanguage, ...
}

}  // namespace
}  // namespace game
