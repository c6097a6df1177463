// The screen's language a grown-up chooses stands over the device's from the
// start of the run, and a new choice takes over at once.

#include <gtest/gtest.h>

#include "game/settings/setting_list.h"
#include "game_fixture.h"
#include "lib/pemlo/appInfo/app_info.h"

namespace game {
namespace {

using lib::pemlo::AppInfo;
using testing::GameRun;

TEST(ScreenLanguageTest, TheChosenLanguageStandsOverTheDevicesAndFollowsEveryNewChoice) {
    const struct {
        const char* device;
        const char* chosen;
        const char* shown;
    } cases[] = {
        {"fr", "auto", "fr"},  // a language the game lacks: English pictures, as before
        {"zh-Hans", "auto", "zh-Hans"},
        {"en", "ja", "ja"},
        {"ja", "zh-Hant", "zh-Hant"},
    };
    for (const auto& c : cases) {
        GameRun run({.language = c.device});
        run.settings->settings().set(setting::SCREEN_LANGUAGE, c.chosen);
        run.start();
        EXPECT_EQ(AppInfo::language(), c.shown) << c.device << " " << c.chosen;
        run.settings->settings().set(setting::SCREEN_LANGUAGE, "zh-Hans");
        EXPECT_EQ(AppInfo::language(), "zh-Hans");
        run.settings->settings().set(setting::SCREEN_LANGUAGE, "auto");
        EXPECT_EQ(AppInfo::language(), c.device);
    }
}

}  // namespace
}  // namespace game
