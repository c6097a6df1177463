#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What the command line says about the device, the player's language and
/// the folders; anything not given takes the host's value.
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

/// Takes the options above (each followed by its value) out of `args` and
/// leaves every other argument in place and in order. An option without a
/// value (last, empty, or followed by another "--" option) is removed with
/// one printed line, and the argument after it is left alone.
SystemOptions parseSystemOptions(std::vector<std::string>& args);

}  // namespace engine
