/*
 * Pulls the known options out of the argument list into a SystemOptions and leaves everything else
 * in the list, in its order, for a later reader.
 */
#include "engine/system/system_options.h"

#include "engine/core/log.h"
#include "engine/system/preferences.h"

namespace engine {

SystemOptions parseSystemOptions(std::vector<std::string>& args) {
    SystemOptions options;
    const std::pair<const char*, std::optional<std::string> SystemOptions::*> known[] = {
        {"--platform", &SystemOptions::platformName},     {"--model", &SystemOptions::model},
        {"--env", &SystemOptions::environment},           {"--lang", &SystemOptions::uiLanguage},
        {"--locale", &SystemOptions::localeIdentifier},   {"--device-id", &SystemOptions::deviceId},
        {"--documents", &SystemOptions::documentsFolder}, {"--resources", &SystemOptions::resourceFolder},
    };

    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::optional<std::string> SystemOptions::*field = nullptr;
        for (const auto& [name, member] : known) {
            if (args[i] == name) field = member;
        }
        if (!field) {
            rest.push_back(std::move(args[i]));
            continue;
        }
        // A following option is not taken as a value: in "--lang --env device", "--lang" is
        // reported and dropped, and "--env" is still read on the next pass.
        const bool hasValue = i + 1 < args.size() && !args[i + 1].empty() && args[i + 1].rfind("--", 0) != 0;
        if (!hasValue) {
            log::notice("SYSTEM", "option " + args[i] + " needs a value");
            continue;
        }
        options.*field = std::move(args[i + 1]);
        ++i;
    }
    args = std::move(rest);

    // An explicit --locale wins wherever it stands, so the locale is derived only after the whole
    // list has been read.
    if (options.uiLanguage && !options.localeIdentifier) {
        options.localeIdentifier = localeForLanguage(*options.uiLanguage);
    }
    return options;
}

}  // namespace engine
