#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/system/product_names.h"

namespace engine {

/// The facts of the machine the System reads its defaults from. Tests make
/// their own; the game takes current(), which each platform fills in its
/// own file (the desktop from its variables and files, the browser from
/// what the page knows).
struct HostEnvironment {
    std::string platformName = "Linux";
    /// The model when the platform names it (the browser); otherwise read from modelFile.
    std::optional<std::string> model;
    /// The browser's language tag ("zh-Hant-TW"); when set it outranks the variables.
    std::string languageTag;
    /// Whether the program may end itself; a page in a browser cannot.
    bool canExit = true;
    /// Environment variables the System looks at: LC_ALL, LC_MESSAGES, LANG,
    /// XDG_DATA_HOME, HOME. A missing name counts as unset.
    std::map<std::string, std::string> variables;
    std::filesystem::path machineIdFile = "/etc/machine-id";
    std::filesystem::path modelFile = "/sys/class/dmi/id/product_name";

    /// The machine this process runs on (in a browser, as the page's hooks
    /// named by `product` tell).
    static HostEnvironment current(const ProductNames& product = {});
    /// The variable's value, empty when unset.
    std::string variable(const std::string& name) const {
        const auto found = variables.find(name);
        return found == variables.end() ? std::string() : found->second;
    }
};

}  // namespace engine
