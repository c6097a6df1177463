/*
 * Exercises translation parsing, the config document, resource copying, splitting and logging, and
 * the ad banner. The parser and string helpers are called directly, while the rest work through
 * the app of a GameRun. The config tests plant a document, let getConfig read and rewrite it, then
 * read the file again, so the returned value and the stored text are both checked. Expected
 * failures are observed through engine::log::Capture, which has to exist before the call whose
 * messages it should hold. Log level is shared by later calls, so the test that changes it sets it
 * again.
 */
#include "game/pemlo_utils.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "game_fixture.h"

namespace game {
namespace {

using testing::GameRun;

TEST(TranslationTest, ParsesTheColumnOfTheLanguage) {
    struct Case {
        const char* name;
        std::string file;
        std::string language;
        nlohmann::json expected;  // null: the language is not in the list
    };
    // The languages listed under the ruler set the column order. With ja third here, the text for
    // ja is the third line after a key, which is C in the first case.
    const std::string four = "======\nzh-Hant\nzh-Hans\nja\nen\n\n";
    // A blank line ends an entry, so "short entry" has no third text for ja and __0008 is dropped,
    // while __0009 still yields G. A line holding one space is not blank: it fills the zh-Hant
    // column, and zh-Hans therefore gets B.
    const Case cases[] = {
        {"third of four", four + "__0008\nA\nB\nC\nD\n\n", "ja", {{"__0008", "C"}}},
        {"short entry", four + "__0008\nA\nB\n\n__0009\nE\nF\nG\nH\n\n", "ja", {{"__0009", "G"}}},
        {"key inside words", four + "key __0010 here\nA\nB\nC\nD\n", "en", {{"__0010", "D"}}},
        {"spaces count as text", four + "__0008\n \nB\nC\nD\n", "zh-Hans", {{"__0008", "B"}}},
        {"carriage return stays", "======\nen\r\nja\n\n__0008\nA\nB\n", "ja", {{"__0008", "B"}}},
        {"lines before an entry's key are ignored", four + "stray\n__0008\nA\nB\nC\nD\n", "en", {{"__0008", "D"}}},
        {"language not listed", four + "__0008\nA\nB\nC\nD\n", "fr", nullptr},
    };
    for (const Case& c : cases) {
        const auto table = pemlo_utils::parseTranslations(c.file, c.language);
        // A null json stands for an empty optional. It is tested apart, because value_or below
        // would turn a missing table into null as well and hide the difference.
        if (c.expected.is_null())
            EXPECT_FALSE(table.has_value()) << c.name;
        else
            EXPECT_EQ(table.value_or(nlohmann::json()), c.expected) << c.name;
    }
}

TEST(TranslationTest, TheGameTableHasEveryPromptTextAndUnknownLanguagesGetEnglish) {
    GameRun run({.language = "fr"});
    engine::log::Capture capture;
    // An unlisted language prints the error and still returns a usable table, the English one, so
    // callers get texts instead of nothing.
    const auto table = pemlo_utils::genTranslation(*run.app, "fr");
    EXPECT_TRUE(capture.contains("Error!!! cannot find locale translation"));
    EXPECT_EQ(table.value("__0010", ""), "Rate it now");
    for (const char* language : {"zh-Hant", "zh-Hans", "ja", "en"}) {
        const auto t = pemlo_utils::genTranslation(*run.app, language);
        for (const char* key : {"__0008", "__0009", "__0010", "__0011"})
            EXPECT_FALSE(t.value(key, "").empty()) << language << " " << key;
    }
    // getText takes no language of its own, and in this fr run it gives the English text. A key
    // missing from the table gives nullopt, not an empty string.
    EXPECT_EQ(pemlo_utils::getText(*run.app, "__0009"), "Not now");
    EXPECT_EQ(pemlo_utils::getText(*run.app, "__9999"), std::nullopt);
}

TEST(ConfigTest, SeedsRewritesAndSurvivesABrokenFile) {
    GameRun run;
    engine::System& system = run.app->system();
    // First run: seeded from the resource, written back as one line.
    EXPECT_EQ(pemlo_utils::getConfig(*run.app), nlohmann::json({{"is_rating_popout", true}}));
    EXPECT_EQ(system.readDocument("config.txt"), R"({"is_rating_popout":true})");

    // Other keys are kept; only the first line counts.
    system.writeDocument("config.txt", "{\"is_rating_popout\":false,\"other\":3}\ntrailing");
    EXPECT_EQ(pemlo_utils::getConfig(*run.app), nlohmann::json({{"is_rating_popout", false}, {"other", 3}}));
    // Reading also rewrites: after getConfig the word "trailing" is gone from the file, and the
    // kept keys stand on one line.
    EXPECT_EQ(system.readDocument("config.txt"), R"({"is_rating_popout":false,"other":3})");

    // Well-formed JSON whose only trouble is 100,000 nested arrays. It must be refused for its
    // depth, and without exhausting the stack.
    const std::string tooDeep =
        R"({"is_rating_popout":false,"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // Also well formed, but the padding alone equals MAX_DOCUMENT_BYTES, so the text around it
    // takes the file over the limit.
    const std::string tooLarge =
        R"({"is_rating_popout":false,"pad":")" + std::string(engine::System::MAX_DOCUMENT_BYTES, 'x') + "\"}";
    // Covers an empty file, a syntax error, valid JSON that is not an object, and the two
    // extremes. Each must end in the seeded default.
    for (const std::string& broken :
         {std::string(), std::string("{not json"), std::string("[1,2]"), tooDeep, tooLarge}) {
        SCOPED_TRACE(broken.substr(0, 40));
        // Clears the copy kept by the round before, so the existence check below speaks for this
        // round alone.
        system.removeDocument("config.txt.bad");
        // Planted as damage from outside: the game itself never writes a file this large.
        std::ofstream(*system.documentPath("config.txt"), std::ios::binary) << broken;
        engine::log::Capture capture;
        // The deep and the large file both say false, so getting true back shows that the seed was
        // used and not a value rescued from the damage.
        EXPECT_EQ(pemlo_utils::getConfig(*run.app), nlohmann::json({{"is_rating_popout", true}}));
        EXPECT_FALSE(capture.lines().empty());
        // Whatever was in it is kept aside; an empty file had nothing to keep.
        EXPECT_EQ(system.documentExists("config.txt.bad"), !broken.empty());
        // The oversized file is checked only for having been kept aside; its content is compared
        // just for files below the limit.
        if (!broken.empty() && broken.size() < engine::System::MAX_DOCUMENT_BYTES) {
            EXPECT_EQ(system.readDocument("config.txt.bad"), broken);
        }
    }

    // saveConfig takes no value: it writes what the scene state holds under "config", so the state
    // has to be set first.
    run.app->scenes().state()["config"] = {{"is_rating_popout", false}};
    EXPECT_TRUE(pemlo_utils::saveConfig(*run.app));
    EXPECT_EQ(system.readDocument("config.txt"), R"({"is_rating_popout":false})");
}

TEST(ConfigTest, CopyingAResourcePrintsWhatWentWrong) {
    GameRun run;
    engine::System& system = run.app->system();
    EXPECT_TRUE(pemlo_utils::copyFile_RD(*run.app, "config.txt", "seed_copy.txt"));
    EXPECT_EQ(system.readDocument("seed_copy.txt"), system.readResource("config.txt"));

    // A document cannot be written under the name of a directory, which is what the last case
    // below needs. Without this folder that copy would have no reason to fail, hence ASSERT.
    ASSERT_TRUE(system.writeDocument("folder/inside.txt", "x"));  // "folder" is now a directory
    struct Case {
        const char* resource;
        const char* target;
        const char* printed;
    };
    // Each case stops the copy at a different step: a target outside the documents folder, a
    // resource that does not exist, and a write that fails. The printed text tells the three
    // apart.
    const Case cases[] = {
        {"config.txt", "../outside.txt", "copyFile::writeFileName open error!"},
        {"no_such_resource.txt", "copy.txt", "copyFile::read error!"},
        {"config.txt", "folder", "copyFile::write error!"},
    };
    for (const Case& c : cases) {
        engine::log::Capture capture;
        EXPECT_FALSE(pemlo_utils::copyFile_RD(*run.app, c.resource, c.target)) << c.printed;
        EXPECT_TRUE(capture.contains(c.printed)) << c.printed;
    }
}

TEST(UtilsTest, SplitLogAndPostfix) {
    using pemlo_utils::split;
    // The separator is a regular expression, a space when left out. A trailing separator leaves an
    // empty last part, and a limit counts cuts, not parts: 2 gives "a", "b" and the uncut rest "c
    // d".
    EXPECT_EQ(split("a b c"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(split("a,b,", ","), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(split("abc", ","), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(split("a1b22c", "[0-9]+"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(split("a b c d", " ", 2), (std::vector<std::string>{"a", "b", "c d"}));

    EXPECT_EQ(pemlo_utils::imagePostfix("zh-Hant"), "_c");
    EXPECT_EQ(pemlo_utils::imagePostfix("zh-Hans"), "_sc");
    EXPECT_EQ(pemlo_utils::imagePostfix("ja"), "_e");

    engine::log::Capture capture;
    pemlo_utils::log("shown");
    pemlo_utils::log("hidden", 3);
    // A message prints when its level does not exceed the current one: 3 is dropped before this
    // call, and 4 passes after it.
    pemlo_utils::setLevel(4);
    pemlo_utils::log("framed", 4, {"title.cpp", 12, "enter"});
    // The level outlives this test, so it is put back to 2 before other tests in the same process
    // log anything.
    pemlo_utils::setLevel(2);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"shown", "--------------", "-- framed", "--------------",
                                                         "title.cpp:12:enter"}));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(AdBannerTest, TheAdPageAddressEscapesEveryValue) {
    // Sizes are rounded up, so 1536.2 becomes w=1537. The & and = inside the device name become
    // %26 and %3D; left raw they would start a new parameter.
    EXPECT_EQ(pemlo_utils::adPageUrl("http", "127.0.0.1:8470", "iPad Pro&x=1", 1536.2, 2048, "zh-Hant", 12),
              "http://127.0.0.1:8470/api/showad/adsense?banner_w=320&banner_h=50&dev=iPad%20Pro%26x%3D1"
              "&w=1537&h=2048&l=zh-Hant&q=12");
    // A page served over https asks for its ads over https too.
    EXPECT_EQ(
        pemlo_utils::adPageUrl("https", "play.example", "iPad", 1536, 2048, "en", 1).rfind("https://play.example/", 0),
        0u);
}

TEST(AdBannerTest, TheBannerWaitsItsDelayAndAnOddSizeShowsAtOnce) {
    testing::GameRun run;
    run.start();
    auto banner = pemlo_utils::showAds(*run.app, "320x50", "webview");
    EXPECT_FALSE(banner.view->isVisible);
    run.app->advance(8000);
    EXPECT_TRUE(banner.view->isVisible);
    // 25 is half of the banner's height of 50, so y is 1255.
    EXPECT_DOUBLE_EQ(banner.view->y, 1280 - 25);
    // A size other than the expected one gets no delay at all: the view is visible without
    // advancing the clock.
    auto odd = pemlo_utils::showAds(*run.app, "300x250", "webview");
    EXPECT_TRUE(odd.view->isVisible);
    EXPECT_FALSE(odd.delay);
}

}  // namespace
}  // namespace game
