/*
 * Checks how parseSystemOptions picks its options out of the command line, and how a POSIX locale
 * value becomes Preferences. The parser edits the list it is given: options it knows are removed
 * with their values, and what remains is left in order for the next reader. Options not given stay
 * unset, so the caller can tell them from a chosen value.
 */
#include "engine/system/system_options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/system/preferences.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using Args = std::vector<std::string>;

TEST(SystemOptions, TakesItsOwnOptionsAndLeavesTheRest) {
    Args args{"fruitbears",  "--platform", "iPhone OS",   "--headless", "--model",     "iPad",
              "--env",       "simulator",  "--script",    "walk.txt",   "--device-id", "abc",
              "--documents", "/tmp/d",     "--resources", "res",        "--seed",      "7"};
    const SystemOptions options = parseSystemOptions(args);
    // Both the words and their order matter here: "--script" must still be followed by its
    // "walk.txt", and the program name stays in front.
    EXPECT_THAT(args, ElementsAre("fruitbears", "--headless", "--script", "walk.txt", "--seed", "7"));
    EXPECT_EQ(options.platformName, "iPhone OS");
    EXPECT_EQ(options.model, "iPad");
    EXPECT_EQ(options.environment, "simulator");
    EXPECT_EQ(options.deviceId, "abc");
    EXPECT_EQ(options.documentsFolder, "/tmp/d");
    EXPECT_EQ(options.resourceFolder, "res");
    EXPECT_FALSE(options.uiLanguage);
    EXPECT_FALSE(options.localeIdentifier);
}

// Four languages have a fixed locale, such as ja with ja_JP. Others are carried over with "-"
// turned into "_", so pt-BR gives pt_BR and es stays es. An explicit --locale wins on either side
// of --lang.
TEST(SystemOptions, LanguageImpliesItsLocaleUnlessOneIsGiven) {
    const struct {
        Args args;
        std::string uiLanguage;
        std::string locale;
    } cases[] = {
        {{"--lang", "zh-Hant"}, "zh-Hant", "zh_TW"},
        {{"--lang", "zh-Hans"}, "zh-Hans", "zh_CN"},
        {{"--lang", "ja"}, "ja", "ja_JP"},
        {{"--lang", "en"}, "en", "en_US"},
        {{"--lang", "pt-BR"}, "pt-BR", "pt_BR"},
        {{"--lang", "es"}, "es", "es"},
        {{"--lang", "ja", "--locale", "zh_TW"}, "ja", "zh_TW"},
        {{"--locale", "zh_HK", "--lang", "en"}, "en", "zh_HK"},
    };
    // Each case is copied because the parser empties the list it is handed and the table is const.
    // The lists have no program name in front, so parsing has to begin at the first word.
    for (auto c : cases) {
        const SystemOptions options = parseSystemOptions(c.args);
        EXPECT_EQ(options.uiLanguage, c.uiLanguage);
        EXPECT_EQ(options.localeIdentifier, c.locale) << c.uiLanguage;
        EXPECT_TRUE(c.args.empty());
    }
}

// A following word that is itself an option is not taken as the value: in "--model --headless" the
// first is dropped with a line and the second stays in the list.
TEST(SystemOptions, OptionWithoutValueIsDroppedWithOneLine) {
    const struct {
        Args args;
        Args left;
        std::string line;
    } cases[] = {
        {{"--lang"}, {}, "SYSTEM: option --lang needs a value"},
        {{"--model", "--headless"}, {"--headless"}, "SYSTEM: option --model needs a value"},
        {{"--platform", "", "x"}, {"", "x"}, "SYSTEM: option --platform needs a value"},
    };
    for (auto c : cases) {
        log::Capture printed;
        const SystemOptions options = parseSystemOptions(c.args);
        EXPECT_EQ(c.args, c.left);
        EXPECT_THAT(printed.lines(), ElementsAre(c.line));
        // These are the three fields the cases try to set, and a dropped option must leave its
        // field unset.
        EXPECT_FALSE(options.model || options.uiLanguage || options.platformName);
    }
}

// The value is cut at "." or "@" before it is read: de_DE@euro leaves de_DE, with de as its
// language. A value without a country, such as fr, serves as its own identifier, and no country is
// made up for it.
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

}  // namespace
}  // namespace engine
