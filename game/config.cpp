#include "game/config.h"

#include <filesystem>

namespace game {

engine::AppConfig appConfig(const std::string& installedAssets) {
    engine::AppConfig config;
    config.title = "Fruit Bears";
    config.windowClass = DESKTOP_ENTRY_ID;
    config.contentSize = {W, H};
    // Beside the picture on a wide screen (or above and below it on a tall
    // one) the sky and the meadow of the screens go on.
    config.icon = "Pic/Icon/fruitbears_128.png";
    config.margin = {{108 / 255.0f, 199 / 255.0f, 254 / 255.0f, 1}, {98 / 255.0f, 176 / 255.0f, 67 / 255.0f, 1}};
    // Stored files and the page's start-up script know these: they never change.
    config.product = {.documentsFolder = "fruitbears",
                      .userAgent = "fruitbears",
                      .deviceIdSalt = "fruitbears:device-id:v1",
                      .pageHooks = "fruitbears"};
    std::error_code error;
    const bool installed = !installedAssets.empty() && std::filesystem::is_directory(installedAssets, error);
    config.resourcesDir = installed ? installedAssets : FRUITBEARS_ASSETS_DIR;
    return config;
}

}  // namespace game
