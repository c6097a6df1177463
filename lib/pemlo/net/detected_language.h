#pragma once

#include <string>

#include "engine/system/device_info.h"
#include "engine/system/preferences.h"

namespace lib::pemlo {

/// The player's language by the platform's rule: on Android the locale
/// decides ("zh" is "zh-Hant" for exactly "zh_TW", "zh-Hans" otherwise,
/// any other locale language as it is); elsewhere the simulator is always
/// "zh-Hant" and a device reports its interface language.
std::string detectLanguage(const engine::DeviceInfo& device, const engine::Preferences& preferences);

}  // namespace lib::pemlo
