#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

/// The facts of the machine the System reads its defaults from. Tests make
/// their own; the game takes current().
struct HostEnvironment {
    /// Environment variables the System looks at: LC_ALL, LC_MESSAGES, LANG,
    /// XDG_DATA_HOME, HOME. A missing name counts as unset.
    std::map<std::string, std::string> variables;
    std::filesystem::path machineIdFile = "/etc/machine-id";
    std::filesystem::path modelFile = "/sys/class/dmi/id/product_name";

    /// This process's environment (HOME from the password database when unset).
    static HostEnvironment current();
    /// The variable's value, empty when unset.
    std::string variable(const std::string& name) const;
};

}  // namespace engine
