/*
 * Turns a language into a position in the registered list, which the templates in the header use
 * to pick the value at the same place. The list, the init flag and the default position are shared
 * by the whole program without a lock, and init has to run before the lookups.
 */
#include "lib/tools/language_mngr.h"

#include <algorithm>

#include "engine/core/log.h"
#include "lib/pemlo/appInfo/app_info.h"
#include "lib/tools/class_lines.h"

namespace lib {

namespace {
std::vector<std::string> registered;
bool initialized = false;
std::size_t defaultPosition = 0;
}  // namespace

void LanguageMngr::init(const std::vector<std::string>& languages) {
    if (initialized) {
        engine::log::print(
            "ERROR: Calling 'LanguageMngr:init()' failed. Multiple init. LanguageMngr can only be inited once.");
        return;
    }
    // An empty list leaves `initialized` false, so init can still be called with a filled one.
    if (languages.empty()) {
        lines::argumentCount("init", 1, 0, lines::classText("LanguageMngr", "LanguageMngr"));
        return;
    }
    registered = languages;
    initialized = true;
}

std::optional<std::string> LanguageMngr::defaultLang() {
    if (defaultPosition >= registered.size()) return std::nullopt;
    return registered[defaultPosition];
}

void LanguageMngr::setDefaultLang(const std::string& language) {
    const auto found = std::find(registered.begin(), registered.end(), language);
    if (found != registered.end()) defaultPosition = std::size_t(found - registered.begin());
}

void LanguageMngr::reset() {
    registered.clear();
    initialized = false;
    defaultPosition = 0;
}

std::string LanguageMngr::currentLanguage() { return pemlo::AppInfo::language(); }

std::size_t LanguageMngr::positionOf(const std::string& language, const char* operation) {
    // Only a line is printed: the search goes on over the empty list and gives position 0, so
    // get() still returns the first value if there is one.
    if (!initialized) {
        engine::log::print(std::string("ERROR: Calling '") + operation +
                           "' failed. 'LanguageMngr:init()' required before calling this function.");
    }
    const auto found = std::find(registered.begin(), registered.end(), language);
    return found != registered.end() ? std::size_t(found - registered.begin()) : defaultPosition;
}

}  // namespace lib
