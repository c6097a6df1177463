/*
 * Checks JSON values against each kind of setting and words what the kind takes. When a bounded()
 * overload gives nothing, withinBounds() uses the default; takes() and reportOutOfBounds() make
 * the printed line when the value had to change.
 */
#include "game/settings/setting_kinds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace game {

std::optional<int> bounded(const NumberSetting& setting, const nlohmann::json& stored) {
    if (!stored.is_number()) return std::nullopt;
    // Clamped first, so a number too large for an int never reaches lround.
    return static_cast<int>(std::lround(std::clamp<double>(stored.get<double>(), setting.min, setting.max)));
}

std::optional<bool> bounded(const FlagSetting&, const nlohmann::json& stored) {
    // The type must match: the number 1 and the word "true" both give nothing.
    if (!stored.is_boolean()) return std::nullopt;
    return stored.get<bool>();
}

std::optional<std::string> bounded(const ChoiceSetting& setting, const nlohmann::json& stored) {
    if (!stored.is_string()) return std::nullopt;
    const std::string& word = stored.get_ref<const std::string&>();
    // The match is exact, letter case included: "EN" is not "en".
    for (const char* choice : setting.choices)
        if (word == choice) return word;
    return std::nullopt;
}

std::string takes(const NumberSetting& setting) {
    return "a whole number from " + std::to_string(setting.min) + " to " + std::to_string(setting.max);
}

std::string takes(const FlagSetting&) { return "true or false"; }

std::string takes(const ChoiceSetting& setting) {
    std::string words;
    // No comma goes before the first word, while words is still empty.
    for (const char* choice : setting.choices) words += std::string(words.empty() ? "" : ", ") + "\"" + choice + "\"";
    return "one of " + words;
}

void reportOutOfBounds(const char* name, std::string_view where, const std::string& takes, const nlohmann::json& used) {
    engine::log::notice("SETTINGS", std::string(name) + " " + std::string(where) + " is not " + takes + "; " +
                                        used.dump() + " is used");
}

}  // namespace game
