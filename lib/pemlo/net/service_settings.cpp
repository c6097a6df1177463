/*
 * Fills a ServiceSettings from a JSON resource and the environment, with the environment winning.
 * A table drives the plain text fields, while the scheme is handled apart because it has a default
 * and two allowed values. Problems do not stop the reading: they are collected and printed, and
 * the caller gets whatever could be filled.
 */
#include "lib/pemlo/net/service_settings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/log.h"

namespace lib::pemlo {

namespace {

struct Field {
    const char* key;
    const char* variable;
    std::string ServiceSettings::*member;
};

// A new text setting needs just a member and a row here; the loop then reads it and reports it
// when empty.
constexpr Field FIELDS[] = {
    {"service_host", "FRUITBEARS_SERVICE_HOST", &ServiceSettings::serviceHost},
    {"staging_host", "FRUITBEARS_STAGING_HOST", &ServiceSettings::stagingHost},
    {"analytics_host", "FRUITBEARS_ANALYTICS_HOST", &ServiceSettings::analyticsHost},
    {"support_email", "FRUITBEARS_SUPPORT_EMAIL", &ServiceSettings::supportEmail},
    {"probe_url", "FRUITBEARS_PROBE_URL", &ServiceSettings::probeUrl},
    {"hash_key", "FRUITBEARS_HASH_KEY", &ServiceSettings::hashKey},
};

}  // namespace

std::optional<std::string> processEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // A variable set to an empty string is returned as an empty value, not as unset.
    return value ? std::optional<std::string>(value) : std::nullopt;
}

ServiceSettings readServiceSettings(const engine::System& system, const EnvironmentLookup& environment) {
    nlohmann::json file = nlohmann::json::object();
    std::string problem;
    if (const std::optional<std::string> text = system.readResource(SERVICE_SETTINGS_FILE)) {
        // With exceptions off, broken JSON yields a discarded value, which also fails the
        // is_object test below.
        file = nlohmann::json::parse(*text, nullptr, false);
        if (!file.is_object()) {
            problem = "is not a JSON object";
            file = nlohmann::json::object();
        }
    } else {
        problem = "cannot be read";
    }
    ServiceSettings settings;
    std::string missing;
    for (const Field& field : FIELDS) {
        std::string& value = settings.*field.member;
        // A variable that is set but empty still overrides the file, so the setting ends up empty
        // and is listed as missing.
        if (const std::optional<std::string> given = environment(field.variable)) {
            value = *given;
        } else if (const auto found = file.find(field.key); found != file.end() && found->is_string()) {
            value = found->get<std::string>();
        }
        if (value.empty()) missing += std::string(missing.empty() ? "" : ", ") + field.key;
    }
    const std::optional<std::string> scheme = environment("FRUITBEARS_SERVICE_SCHEME");
    const auto inFile = file.find("service_scheme");
    const std::string given = scheme                                        ? *scheme
                              : inFile != file.end() && inFile->is_string() ? inFile->get<std::string>()
                                                                            : "";
    if (given == "http" || given == "https") {
        settings.serviceScheme = given;
    } else if (!given.empty() || (inFile != file.end() && !scheme)) {
        engine::log::print("WARNING: Service settings: service_scheme must be http or https; using http.");
    }
    if (problem.empty() && missing.empty()) return settings;
    std::string line = "WARNING: Service settings";
    // With both problems the line reads "service.json cannot be read; not set: hash_key", naming
    // keys and not values.
    if (!problem.empty())
        line += std::string(" ") + SERVICE_SETTINGS_FILE + " " + problem + (missing.empty() ? "" : ";");
    if (!missing.empty()) line += " not set: " + missing + " (what needs them stays offline)";
    engine::log::print(line + ".");
    return settings;
}

}  // namespace lib::pemlo
