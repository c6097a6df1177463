/*
 * Turns a browser's language tag or a POSIX locale value into the player's language settings. Both
 * parsers cut their input into parts and hand them to fromParts, which alone chooses between the
 * two written forms of Chinese. Empty input gives the defaults of Preferences. Two smaller helpers
 * go between a language code and a locale identifier.
 */
#include "engine/system/preferences.h"

#include <cctype>
#include <vector>

namespace engine {

namespace {

// Empty pieces are kept and there is always at least one, so callers may read parts[0] unchecked:
// "" gives one empty piece, "a--b" gives "a", "" and "b".
std::vector<std::string> splitAtAny(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of(separators, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool isRegion(std::string_view part) {
    return part.size() == 2 && part[0] >= 'A' && part[0] <= 'Z' && part[1] >= 'A' && part[1] <= 'Z';
}

}  // namespace

namespace {

Preferences fromParts(const std::string& language, const std::string& script, const std::string& region) {
    Preferences preferences;
    preferences.localeLanguage = language;
    preferences.localeIdentifier = region.empty() ? language : language + "_" + region;
    if (language == "zh") {
        // A script outranks the region: "zh-Hans-TW" is simplified, while "zh-TW" goes by its
        // region.
        const bool traditional =
            script == "Hant" || (script.empty() && (region == "TW" || region == "HK" || region == "MO"));
        preferences.uiLanguage = traditional ? "zh-Hant" : "zh-Hans";
    } else {
        preferences.uiLanguage = language;
    }
    return preferences;
}

}  // namespace

Preferences preferencesFromLanguageTag(std::string_view tag) {
    const std::vector<std::string> parts = splitAtAny(tag, "-_");
    if (parts[0].empty()) return {};
    std::string language = parts[0], script, region;
    for (char& c : language) c = char(std::tolower(static_cast<unsigned char>(c)));
    // language[-Script][-REGION][-variants...], in any case.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        std::string part = parts[i];
        // A script counts only before the region, so the "1996" of "de-DE-1996" is passed over.
        // Case is evened out because fromParts compares exactly: "zh-hant-tw" becomes "Hant" and
        // "TW".
        if (part.size() == 4 && script.empty() && region.empty()) {
            for (char& c : part) c = char(std::tolower(static_cast<unsigned char>(c)));
            part[0] = char(std::toupper(static_cast<unsigned char>(part[0])));
            script = part;
        } else if (part.size() == 2 && region.empty()) {
            for (char& c : part) c = char(std::toupper(static_cast<unsigned char>(c)));
            region = part;
        }
    }
    return fromParts(language, script, region);
}

Preferences preferencesFromPosixLocale(std::string_view value) {
    // language[_REGION][.codeset][@modifier]
    const std::string_view name = value.substr(0, value.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {};
    const std::size_t underscore = name.find('_');
    const std::string language(name.substr(0, underscore));
    const std::string region(underscore == std::string_view::npos ? "" : name.substr(underscore + 1));
    return fromParts(language, "", region);
}

std::string localeForLanguage(std::string_view code) {
    // The script codes carry no region, so the search below would give a bare "zh".
    if (code == "zh-Hant") return "zh_TW";
    if (code == "zh-Hans") return "zh_CN";
    if (code == "ja") return "ja_JP";
    if (code == "en") return "en_US";
    const std::vector<std::string> parts = splitAtAny(code, "-_");
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // Only two capitals count as a region: "pt-BR" gives "pt_BR", but "pt-br" gives "pt".
        if (isRegion(parts[i])) return parts[0] + "_" + parts[i];
    }
    return parts[0];
}

std::string languageOfLocale(std::string_view identifier) {
    return std::string(identifier.substr(0, identifier.find_first_of("_-")));
}

}  // namespace engine
