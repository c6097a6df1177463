/*
 * Checks the two ways of turning a language setting into Preferences, from a POSIX locale value
 * and from a browser's language tag. Each table row gives an input and the three results wanted
 * from it: the language of the interface, the locale identifier and the bare language.
 */
#include "engine/system/preferences.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The codeset after "." and the modifier after "@" are dropped. Chinese is split by region, TW and
// HK giving zh-Hant, CN and SG zh-Hans, and the names C and POSIX stand for en_US.
TEST(Preferences, FromPosixLocaleValues) {
    const struct {
        std::string value;
        std::string uiLanguage, localeIdentifier, localeLanguage;
    } cases[] = {
        {"zh_TW.UTF-8", "zh-Hant", "zh_TW", "zh"},
        {"zh_HK.UTF-8", "zh-Hant", "zh_HK", "zh"},
        {"zh_CN.UTF-8", "zh-Hans", "zh_CN", "zh"},
        {"zh_SG.GB2312", "zh-Hans", "zh_SG", "zh"},
        {"ja_JP.UTF-8", "ja", "ja_JP", "ja"},
        {"en_GB.UTF-8", "en", "en_GB", "en"},
        {"de_DE@euro", "de", "de_DE", "de"},
        {"fr", "fr", "fr", "fr"},
        {"C", "en", "en_US", "en"},
        {"C.UTF-8", "en", "en_US", "en"},
        {"POSIX", "en", "en_US", "en"},
        {"", "en", "en_US", "en"},
    };
    for (const auto& c : cases) {
        const Preferences p = preferencesFromPosixLocale(c.value);
        EXPECT_EQ(p.uiLanguage, c.uiLanguage) << c.value;
        EXPECT_EQ(p.localeIdentifier, c.localeIdentifier) << c.value;
        EXPECT_EQ(p.localeLanguage, c.localeLanguage) << c.value;
    }
}

// A script in the tag outranks the region: zh-Hans-HK gives zh-Hans, while plain zh-hk gives
// zh-Hant. The script is left out of the identifier, so zh-Hant-TW becomes zh_TW, and letter case
// is evened out, EN-gb becoming en_GB.
TEST(PreferencesFromLanguageTag, BrowserTagsGiveTheGamesLanguages) {
    const struct {
        std::string tag;
        std::string uiLanguage, localeIdentifier, localeLanguage;
    } cases[] = {
        {"zh-Hant-TW", "zh-Hant", "zh_TW", "zh"},
        {"zh-TW", "zh-Hant", "zh_TW", "zh"},
        {"zh-hk", "zh-Hant", "zh_HK", "zh"},
        {"zh-Hant", "zh-Hant", "zh", "zh"},
        {"zh-Hans-CN", "zh-Hans", "zh_CN", "zh"},
        {"zh-Hans-HK", "zh-Hans", "zh_HK", "zh"},
        {"zh", "zh-Hans", "zh", "zh"},
        {"ja-JP", "ja", "ja_JP", "ja"},
        {"en-US", "en", "en_US", "en"},
        {"EN-gb", "en", "en_GB", "en"},
        {"de", "de", "de", "de"},
        {"", "en", "en_US", "en"},
    };
    for (const auto& c : cases) {
        const Preferences p = preferencesFromLanguageTag(c.tag);
        EXPECT_EQ(p.uiLanguage, c.uiLanguage) << c.tag;
        EXPECT_EQ(p.localeIdentifier, c.localeIdentifier) << c.tag;
        EXPECT_EQ(p.localeLanguage, c.localeLanguage) << c.tag;
    }
}

}  // namespace
}  // namespace engine
