#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The kinds of setting a grown-up may change. Each kind says what it holds
// (Value), its name in the settings file, its value until someone chooses
// another, and which values it takes: a value read from the file or asked
// for in the game is brought within them by `bounded`.

/// A whole number within bounds: a volume in percent, a time in seconds.
struct NumberSetting {
    using Value = int;
    const char* name;
    int defaultValue;
    int min;
    int max;
};

/// On or off.
struct FlagSetting {
    using Value = bool;
    const char* name;
    bool defaultValue;
};

/// One of a few words: a language, an age band.
struct ChoiceSetting {
    using Value = std::string;
    const char* name;
    const char* defaultValue;
    std::initializer_list<const char*> choices;
};

/// A value the setting takes for `stored`: a number rounded and held within
/// the bounds; nothing when `stored` is not a number at all.
std::optional<int> bounded(const NumberSetting& setting, const nlohmann::json& stored);
/// `stored` when it is true or false; nothing otherwise.
std::optional<bool> bounded(const FlagSetting& setting, const nlohmann::json& stored);

/// `stored` when it is one of the choices; nothing otherwise.
std::optional<std::string> bounded(const ChoiceSetting& setting, const nlohmann::json& stored);

/// What the setting takes, for a printed line: "a whole number from 0 to 100".
std::string takes(const NumberSetting& setting);
/// "true or false".
std::string takes(const FlagSetting& setting);
/// "one of \"3-4\", \"5-6\", \"7+\"".
std::string takes(const ChoiceSetting& setting);

/// Prints that `name`, `where` it was found, is not what the setting takes
/// and that `used` stands in its place.
void reportOutOfBounds(const char* name, std::string_view where, const std::string& takes, const nlohmann::json& used);

/// What `value` becomes for the setting: itself when the setting takes it,
/// else the nearest value it takes, or its default, with one printed line.
template <class Kind>
nlohmann::json withinBounds(const Kind& setting, const nlohmann::json& value, std::string_view where) {
    const auto taken = bounded(setting, value);
    const nlohmann::json used = taken ? nlohmann::json(*taken) : nlohmann::json(setting.defaultValue);
    if (used != value) reportOutOfBounds(setting.name, where, takes(setting), used);
    return used;
}

}  // namespace game
