/*
 * Checks that a text is picked from a list by the position of its language, with the default
 * language as the fallback.
 */
#include "lib/tools/language_mngr.h"

#include <gtest/gtest.h>

#include "pemlo/service_client_fixture.h"

namespace lib::pemlo::testing {
namespace {

// Its order must match the languages given to the first init() below.
const std::vector<std::string> GREETINGS = {"Hello", "你好", "こんにちは"};

TEST_F(ServiceClientTest, LanguageMngrPicksByLanguageOrDefault) {
    system.uiLanguage = "ja";
    startAndInit();
    EXPECT_EQ(LanguageMngr::get(GREETINGS), "Hello");
    EXPECT_TRUE(capture.contains(
        "ERROR: Calling 'LanguageMngr:get()' failed. 'LanguageMngr:init()' required before calling this function."));

    LanguageMngr::init({"en", "zh-Hant", "ja"});
    // The refused second call leaves the first list in place; with "ja" alone, get() would give
    // "Hello".
    LanguageMngr::init({"ja"});
    EXPECT_TRUE(capture.contains(
        "ERROR: Calling 'LanguageMngr:init()' failed. Multiple init. LanguageMngr can only be inited once."));
    EXPECT_EQ(LanguageMngr::get(GREETINGS), "こんにちは");
    EXPECT_EQ(LanguageMngr::getByLang("zh-Hant", GREETINGS), "你好");
    EXPECT_EQ(LanguageMngr::getByLang("fr", GREETINGS), "Hello");
    EXPECT_EQ(LanguageMngr::defaultLang(), "en");

    LanguageMngr::setDefaultLang("zh-Hant");
    EXPECT_EQ(LanguageMngr::defaultLang(), "zh-Hant");
    EXPECT_EQ(LanguageMngr::getByLang("fr", GREETINGS), "你好");
    // The default is now the second language, and a list of one has no entry there.
    EXPECT_EQ(LanguageMngr::getByLang("fr", std::vector<int>{1}), std::nullopt);
}

}  // namespace
}  // namespace lib::pemlo::testing
