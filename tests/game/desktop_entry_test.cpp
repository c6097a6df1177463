// The desktop finds the game's launcher entry (its name, its icon) from the
// window's class: the two must be the same id.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/config.h"

namespace game {
namespace {

TEST(DesktopEntryTest, TheWindowCarriesTheClassTheDesktopEntryNames) {
    EXPECT_EQ(appConfig().windowClass, DESKTOP_ENTRY_ID);
    const auto entry = std::filesystem::path(FRUITBEARS_ASSETS_DIR) / ".." / "packaging" /
                       (std::string(DESKTOP_ENTRY_ID) + ".desktop");
    std::ifstream in(entry);
    ASSERT_TRUE(in) << entry;
    int found = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("StartupWMClass=", 0) == 0) {
            EXPECT_EQ(line, std::string("StartupWMClass=") + DESKTOP_ENTRY_ID);
            ++found;
        }
    }
    EXPECT_EQ(found, 1);
}

}  // namespace
}  // namespace game
