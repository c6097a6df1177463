#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/system/system.h"

namespace lib::pemlo {

/// Where the maker's service lives and the key it expects. Hosts have no
/// scheme ("127.0.0.1:8470"); an empty value means "not configured", and
/// what needs it stays offline. The scheme the hosts are called with is
/// "http" or "https" (a page served over https may only call https).
struct ServiceSettings {
    std::string serviceHost;
    std::string stagingHost;
    std::string analyticsHost;
    std::string supportEmail;
    std::string probeUrl;
    std::string hashKey;
    std::string serviceScheme = "http";
};

/// The resource file the settings are read from.
inline constexpr const char* SERVICE_SETTINGS_FILE = "service.json";

/// Looks up an environment variable; nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

/// The process environment.
std::optional<std::string> processEnvironment(const std::string& name);

/// Reads the settings from the resource service.json, each one overridable
/// by its variable (FRUITBEARS_SERVICE_HOST, FRUITBEARS_STAGING_HOST,
/// FRUITBEARS_ANALYTICS_HOST, FRUITBEARS_SUPPORT_EMAIL,
/// FRUITBEARS_PROBE_URL, FRUITBEARS_HASH_KEY, and FRUITBEARS_SERVICE_SCHEME
/// for "service_scheme", which is "http" unless set, and "http" with a line
/// when it is neither "http" nor "https"). A missing or broken file, or
/// settings left empty, print one line naming what is missing; the key's
/// value is never printed.
ServiceSettings readServiceSettings(const engine::System& system,
                                    const EnvironmentLookup& environment = processEnvironment);

}  // namespace lib::pemlo
