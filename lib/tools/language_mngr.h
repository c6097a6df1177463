#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lib {

/// Picks one of several per-language values by the player's language. A
/// static class: never made; no screen of the game uses it.
class LanguageMngr {
public:
    LanguageMngr() = delete;

    /// Registers the languages, in the order the values of get() come in.
    /// Only the first call counts; later ones print an error line.
    static void init(const std::vector<std::string>& languages);
    /// The value for AppInfo's language, or for the default language when
    /// that one is not registered; nothing when there are too few values.
    template <class T>
    static std::optional<T> get(const std::vector<T>& values) {
        return pick(values, positionOf(currentLanguage(), "LanguageMngr:get()"));
    }
    /// As get(), for the given language.
    template <class T>
    static std::optional<T> getByLang(const std::string& language, const std::vector<T>& values) {
        return pick(values, positionOf(language, "LanguageMngr:getByLang()"));
    }
    /// The language at the default position (the first unless set); nothing
    /// before init.
    static std::optional<std::string> defaultLang();
    /// Makes `language` the default; a language not registered changes nothing.
    static void setDefaultLang(const std::string& language);
    /// Forgets the registration, for a new run.
    static void reset();

private:
    static std::string currentLanguage();
    static std::size_t positionOf(const std::string& language, const char* operation);
    template <class T>
    static std::optional<T> pick(const std::vector<T>& values, std::size_t position) {
        return position < values.size() ? std::optional<T>(values[position]) : std::nullopt;
    }
};

}  // namespace lib
