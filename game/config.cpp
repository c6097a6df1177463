#include "game/config.h"

#include <filesystem>

namespace game {

engine::AppConfig appConfig(const std::string& installedAssets) {
    engine::AppConfig config;
    config.title = "Fruit Bears";
    config.contentSize = {W, H};
    std::error_code error;
    const bool installed = !installedAssets.empty() && std::filesystem::is_directory(installedAssets, error);
    config.resourcesDir = installed ? installedAssets : FRUITBEARS_ASSETS_DIR;
    return config;
}

}  // namespace game
