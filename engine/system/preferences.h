#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The player's language settings as a phone reports them.
struct Preferences {
    std::string uiLanguage = "en";           ///< "zh-Hant", "zh-Hans", "ja", "en", or another language code
    std::string localeIdentifier = "en_US";  ///< language and region, "zh_TW"
    std::string localeLanguage = "en";       ///< the language part of the locale, "zh"
};

/// Preferences from a POSIX locale value such as "zh_TW.UTF-8": Chinese of
/// Taiwan, Hong Kong and Macau is "zh-Hant", other Chinese "zh-Hans", any
/// other language its own code. "C", "POSIX" and empty give English.
Preferences preferencesFromPosixLocale(std::string_view value);

/// Preferences from a browser's language tag (BCP 47) such as "zh-Hant-TW":
/// Chinese in the traditional script, or without a script but of Taiwan,
/// Hong Kong or Macau, is "zh-Hant", other Chinese "zh-Hans"; the locale is
/// the language and region ("zh_TW"). An empty tag gives English.
Preferences preferencesFromLanguageTag(std::string_view tag);

/// The locale that goes with a UI language code: "zh-Hant" zh_TW, "zh-Hans"
/// zh_CN, "ja" ja_JP, "en" en_US; another code with a region ("pt-BR") gives
/// "pt_BR", a bare language code stays as it is ("es").
std::string localeForLanguage(std::string_view code);

/// The language part of a locale identifier: "zh_TW" gives "zh".
std::string languageOfLocale(std::string_view identifier);

}  // namespace engine
