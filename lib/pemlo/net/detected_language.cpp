/*
 * Chooses a language code from its two arguments alone and keeps no state; the platform test comes
 * first, so Android never reaches the simulator check.
 */
#include "lib/pemlo/net/detected_language.h"

namespace lib::pemlo {

std::string detectLanguage(const engine::DeviceInfo& device, const engine::Preferences& preferences) {
    if (device.platformName == "Android") {
        if (preferences.localeLanguage == "zh") return preferences.localeIdentifier == "zh_TW" ? "zh-Hant" : "zh-Hans";
        return preferences.localeLanguage;
    }
    if (device.environment == "simulator") return "zh-Hant";
    return preferences.uiLanguage;
}

}  // namespace lib::pemlo
