#pragma once

#include <optional>
#include <string>

namespace engine {

/// What the run is told about the device, the player's language and the
/// folders (the game reads them from its command line); anything not given
/// takes the host's value.
struct SystemOptions {
    std::optional<std::string> platformName;      ///< --platform NAME ("Android", "iPhone OS", "Linux")
    std::optional<std::string> model;             ///< --model NAME ("iPad")
    std::optional<std::string> environment;       ///< --env NAME ("simulator", "device")
    std::optional<std::string> uiLanguage;        ///< --lang CODE ("zh-Hant", "ja")
    std::optional<std::string> localeIdentifier;  ///< --locale ID ("zh_TW"); --lang alone implies its locale
    std::optional<std::string> deviceId;          ///< --device-id ID
    std::optional<std::string> documentsFolder;   ///< --documents DIR
    std::optional<std::string> resourceFolder;    ///< --resources DIR
};

}  // namespace engine
