/*
 * Checks how command-line arguments become either the settings of a run or a text to print with an
 * exit code. parseCommandLine hands both back in a CommandLine, so the tests can compare them
 * without starting the game. Mistakes give exit code 2 and one line, help and version give 0, and
 * for a valid run exitCode tests false and options holds the values.
 */
#include "game/options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

using ::testing::HasSubstr;
using Args = std::vector<std::string>;

// Limits are tried at their edges: 18446744073709551616 is one more than the largest 64-bit
// unsigned number, and 0 is one below the least --frames. An option name after --script counts as
// a missing value, while -1 after --seed is read as the value and refused as a number.
TEST(CommandLineTest, MistakesPrintOneLineAndExitWithoutStarting) {
    const struct {
        Args args;
        std::string line;
    } cases[] = {
        {{"--bogus"}, "fruitbears: unknown option '--bogus' (fruitbears --help lists the options)\n"},
        {{"walk.script"}, "fruitbears: unknown option 'walk.script' (fruitbears --help lists the options)\n"},
        {{"--fullscreen", "-x"}, "fruitbears: unknown option '-x' (fruitbears --help lists the options)\n"},
        {{"--seed", "abc"}, "fruitbears: --seed needs a whole number from 0 to 18446744073709551615, not 'abc'\n"},
        {{"--seed", "-1"}, "fruitbears: --seed needs a whole number from 0 to 18446744073709551615, not '-1'\n"},
        {{"--seed=18446744073709551616"},
         "fruitbears: --seed needs a whole number from 0 to 18446744073709551615, not '18446744073709551616'\n"},
        {{"--seed"}, "fruitbears: --seed needs a value (N)\n"},
        {{"--script", "--headless"}, "fruitbears: --script needs a value (FILE)\n"},
        {{"--lang="}, "fruitbears: --lang needs a value (CODE)\n"},
        {{"--kiosk=yes"}, "fruitbears: --kiosk takes no value\n"},
        {{"--demo", "rockets"}, "fruitbears: no demo named 'rockets'; the demos are: widgets\n"},
        {{"--env", "phone"}, "fruitbears: --env is 'device' or 'simulator', not 'phone'\n"},
        {{"--frames", "0"}, "fruitbears: --frames needs a whole number from 1 to 9999999, not '0'\n"},
        {{"--frames", "99999999"}, "fruitbears: --frames needs a whole number from 1 to 9999999, not '99999999'\n"},
        {{"--documents", std::string(5000, 'd')}, "fruitbears: --documents has a value far too long\n"},
        {{"--resources", "/no/such/folder"}, "fruitbears: --resources names no folder: '/no/such/folder'\n"},
        {{"--resources", "/dev/null"}, "fruitbears: --resources names no folder: '/dev/null'\n"},
        {{"--lang", "../../etc"},
         "fruitbears: --lang needs a language tag such as zh-Hant, ja or en, not '../../etc'\n"},
        {{"--lang", "e"}, "fruitbears: --lang needs a language tag such as zh-Hant, ja or en, not 'e'\n"},
        {{"--lang", "12"}, "fruitbears: --lang needs a language tag such as zh-Hant, ja or en, not '12'\n"},
        {{"--lang", "zh--Hant"}, "fruitbears: --lang needs a language tag such as zh-Hant, ja or en, not 'zh--Hant'\n"},
        {{"--lang", "ja "}, "fruitbears: --lang needs a language tag such as zh-Hant, ja or en, not 'ja '\n"},
    };
    for (const auto& c : cases) {
        const CommandLine line = parseCommandLine(c.args);
        // The first argument names the failing case, so each case needs at least one.
        EXPECT_EQ(line.exitCode, 2) << c.args[0];
        // The whole text is compared, so a second line or a missing line end fails too.
        EXPECT_EQ(line.output, c.line);
    }
}

TEST(CommandLineTest, HelpAndVersionPrintAndExitZero) {
    // In the last case help wins over both the valid option before it and the unknown one after
    // it.
    for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"--fullscreen", "--help", "--bogus"}}) {
        const CommandLine line = parseCommandLine(args);
        EXPECT_EQ(line.exitCode, 0);
        EXPECT_THAT(line.output, HasSubstr("Usage: fruitbears [OPTION]...\n"));
        // Every option is listed, with its value.
        for (const char* listed : {"-h, --help", "--version", "--kiosk", "--mute", "--no-grown-up-gate", "--seed N",
                                   "--script FILE", "--documents DIR", "--lang CODE"})
            EXPECT_THAT(line.output, HasSubstr(listed));
    }
    const CommandLine version = parseCommandLine({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The version comes from a macro, so a new version needs no change here.
    EXPECT_EQ(version.output, std::string("fruitbears ") + FRUITBEARS_VERSION + "\n");
}

TEST(CommandLineTest, OptionsAndValuesReachTheRun) {
    // Values come in both forms, joined by = as in --seed=42 and as the next argument as in
    // --frames 3. The platform name can hold a space because it arrives as one argument.
    const CommandLine line =
        parseCommandLine({"--fullscreen", "--kiosk", "--mute", "--no-grown-up-gate", "--seed=42", "--frames", "3",
                          "--script", "walk.script", "--script-window", "--lang", "ja", "--platform", "iPhone OS",
                          "--env", "simulator", "--documents", "/tmp/d"});
    // Stops the test if the line was refused, as checking its options would then tell nothing; the
    // printed message says why.
    ASSERT_FALSE(line.exitCode) << line.output;
    const Options& o = line.options;
    EXPECT_TRUE(o.run.fullscreen && o.run.kiosk && o.settings.muted);
    EXPECT_FALSE(o.settings.grownUpGate);
    EXPECT_EQ(o.run.seed, 42u);
    EXPECT_EQ(o.run.frames, 3);
    EXPECT_EQ(o.run.script, "walk.script");
    EXPECT_TRUE(o.run.scriptInWindow);
    EXPECT_EQ(o.run.system.uiLanguage, "ja");
    EXPECT_EQ(o.run.system.localeIdentifier, "ja_JP");  // the language brings its locale
    EXPECT_EQ(o.settings.screenLanguage, "ja");         // and is the screen's for this run
    EXPECT_EQ(o.run.system.platformName, "iPhone OS");
    EXPECT_EQ(o.run.system.environment, "simulator");
    EXPECT_EQ(o.run.system.documentsFolder, "/tmp/d");

    // An empty command line is valid and leaves the defaults.
    const CommandLine plain = parseCommandLine({});
    ASSERT_FALSE(plain.exitCode);
    EXPECT_TRUE(plain.options.settings.grownUpGate);  // on unless switched off
    EXPECT_FALSE(plain.options.run.kiosk || plain.options.settings.muted || plain.options.run.seed);
    // A locale given outright is kept: --lang en, though it comes later, does not replace zh_HK
    // with a locale of its own.
    EXPECT_EQ(parseCommandLine({"--locale", "zh_HK", "--lang", "en"}).options.run.system.localeIdentifier, "zh_HK");
    // Any language tag is taken (one without pictures of its own shows the English ones).
    for (const std::string tag : {"xx", "pt_BR", "zh-Hant-TW", "de-CH-1996"})
        EXPECT_EQ(parseCommandLine({"--lang", tag}).options.run.system.uiLanguage, tag);
    // A folder that does not exist is refused, so the test passes the real assets folder.
    EXPECT_EQ(parseCommandLine({"--resources", FRUITBEARS_ASSETS_DIR}).options.run.system.resourceFolder,
              FRUITBEARS_ASSETS_DIR);
}

}  // namespace
}  // namespace game
