/*
 * Drives AppInfo through whole runs: loading the saved settings, asking the service for an update,
 * and applying or refusing the answer. No network is involved, since http holds each request until
 * a test answers or fails it, and outcomes records what the update's completion was told. start()
 * begins a run, startAndInit() also sends the update request, and answerUpdate() delivers a reply.
 * Settings stay in the documents folder between runs, so tests that need a first run must remove
 * the file or take a fresh folder.
 */
#include "lib/pemlo/appInfo/app_info.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/net/hmac.h"
#include "lib/pemlo/appInfo/notify_msg_box.h"
#include "lib/pemlo/appInfo/rate_msg_box.h"
#include "service_client_fixture.h"

namespace lib::pemlo::testing {
namespace {

using ::testing::HasSubstr;

TEST_F(ServiceClientTest, FirstRunWithoutNetworkKeepsTheDefaults) {
    startAndInit();
    EXPECT_TRUE(capture.contains("AppInfo DataLoaded:\tfalse"));
    http->fail(pendingUpdateUrl());
    app->runFrame();

    EXPECT_TRUE(capture.contains("WARNING: Update from server failed. Network Error, Cannot reach server."));
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_FALSE(AppInfo::updated());
    EXPECT_EQ(AppInfo::q(), -1);
    EXPECT_EQ(AppInfo::uid(), -1);
    // The launch is counted even though the update failed, and it is on disk already. q and uid
    // keep -1, the mark for not assigned yet.
    EXPECT_EQ(AppInfo::launchTimes(), 1);
    EXPECT_EQ(AppInfo::notifyMsgBox(), nullptr);
    EXPECT_EQ(AppInfo::ratingURL(), std::nullopt);
    EXPECT_EQ(settingsOnDisk(),
              (nlohmann::json{{"q", -1}, {"uid", -1}, {"launchTimes", 1}, {"registered", false}, {"rated", "no"}}));
}

TEST_F(ServiceClientTest, ADamagedLaunchCountStartsAgainFromTheDefault) {
    start();
    app->finish();  // the run's own save at exit comes first
    app->system().writeDocument(SettingFile::FILE_NAME,
                                R"({"q":3,"uid":4,"launchTimes":-5,"registered":true,"rated":"yes"})");
    start();
    // The refused -5 falls back to the default and this run is then counted, which gives 1.
    EXPECT_EQ(AppInfo::launchTimes(), 1);
    EXPECT_EQ(AppInfo::q(), 3);  // the rest of the file is kept
    EXPECT_TRUE(AppInfo::registered());
}

TEST_F(ServiceClientTest, NewInstallationSendsTheScrambledDeviceThenTheDataRequest) {
    // Without a saved q the device id goes into the path, with its first, third and fifth
    // characters moved one such place to the left and the others left alone: "abcdef" becomes
    // "cbedaf".
    system.deviceId = "abcdef";
    system.model = "PC";
    startAndInit();
    EXPECT_EQ(pendingUpdateUrl(), "http://svc.test/api/init/cbedaf/280?model=PC&locale=en");
    answerUpdate(answerWith({{"is_register", "Y"}}));
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_TRUE(AppInfo::updated());
    EXPECT_EQ(AppInfo::q(), 17);
    EXPECT_EQ(AppInfo::uid(), 4321);
    EXPECT_TRUE(AppInfo::registered());
    EXPECT_EQ(AppInfo::ratingURL(), "https://rate.example/app");
    EXPECT_NE(AppInfo::rateMsgBox(), nullptr);

    // The second run finds the q saved by the first, so its request carries 17 in place of the
    // device id.
    startAndInit();
    EXPECT_TRUE(capture.contains("AppInfo DataLoaded:\ttrue"));
    EXPECT_EQ(AppInfo::launchTimes(), 2);
    EXPECT_EQ(pendingUpdateUrl(), "http://svc.test/api/init/17?model=PC&locale=en");
    answerUpdate(answerWith({}));
    // The service has the last word: an answer without is_register set to "Y" clears the flag
    // saved as true by the first run.
    EXPECT_FALSE(AppInfo::registered());
}

TEST_F(ServiceClientTest, NoticeFormsAndTheOneKeptWhenBothCome) {
    struct Case {
        nlohmann::json fields;
        std::int64_t id;  // 0: no notice kept
        std::string message;
        std::string url;
    };
    // A notice comes either as bracketed text in "notify" or as an object in "notifyData", and the
    // object wins when both are present. The text form must hold a finite number as id, so "nan"
    // and "inf" are refused along with "x1". The object form needs a real JSON number, so the
    // string "9" is refused as well, and a missing url drops the whole notice.
    const Case cases[] = {
        {{{"notify", "[[12]],[[Hello]],[[http://news.example/12]]"}}, 12, "Hello", "http://news.example/12"},
        {{{"notifyData", {{"id", 7}, {"message", "Hi"}, {"url", "https://n.example/7"}}}},
         7,
         "Hi",
         "https://n.example/7"},
        {{{"notify", "[[12]],[[Old]],[[http://old.example]]"},
          {"notifyData", {{"id", 8}, {"message", "New"}, {"url", "https://new.example"}}}},
         8,
         "New",
         "https://new.example"},
        {{{"notify", "[[x1]],[[Bad id]],[[http://x.example]]"}}, 0, "", ""},
        {{{"notify", "[[nan]],[[Bad id]],[[http://x.example]]"}}, 0, "", ""},
        {{{"notify", "[[inf]],[[Bad id]],[[http://x.example]]"}}, 0, "", ""},
        {{{"notifyData", {{"id", "9"}, {"message", "Bad id"}, {"url", "https://x.example"}}}}, 0, "", ""},
        {{{"notifyData", {{"id", 9}, {"message", "No link"}}}}, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.dump());
        // A fresh folder makes each case a first run, so nothing saved by the case before can play
        // a part.
        documents = engine::testing::freshDocumentsFolder();
        startAndInit();
        answerUpdate(answerWith(c.fields));
        const std::shared_ptr<NotifyMsgBox> box = AppInfo::notifyMsgBox();
        if (c.id == 0) {
            EXPECT_EQ(box, nullptr);
            continue;
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->msgID(), c.id);
        EXPECT_EQ(box->message(), c.message);
        EXPECT_EQ(box->msgURL(), c.url);
    }
    // Both lines come from the cases above, as the captured log is not emptied between them. The
    // class itself counts as the first argument, so the id is #2 and a notice without a url has 3
    // of 4.
    EXPECT_TRUE(
        capture.contains("ERROR: Bad argument #2 to function 'new' (expect: number, got: string) on [class "
                         "NotifyMsgBox (NotifyMsgBox)] ."));
    EXPECT_TRUE(
        capture.contains("ERROR: Incorrect argument count to function 'new' (expect: 4, got: 3) on [class NotifyMsgBox "
                         "(NotifyMsgBox)] ."));
}

TEST_F(ServiceClientTest, AFailedUpdateLeavesTheEarlierSuccessAlone) {
    struct Case {
        std::string body;
        long status;
        std::string line;
    };
    // Each body differs in the check that stops it. A well-formed answer is still refused with
    // status 500, and one without an "error" field fails as "nil", so success needs that field
    // present and empty. The moreAppsList string alone takes up MAX_ANSWER_BYTES, so the JSON
    // around it pushes the body over the limit. Where a body carries a q or uid of 99, neither may
    // be taken over.
    const Case cases[] = {
        {"", 200, "WARNING: Update from server failed. Got empty response from server."},
        {"<html><body>502 Bad Gateway</body></html>", 200,
         "WARNING: Update from server failed. Got a response that is not a JSON object."},
        {answerWith({{"q", 99}}), 500, "WARNING: Update from server failed. Server answered with HTTP status 500."},
        {"q=3", 200, "WARNING: Update from server failed. Got a response that is not a JSON object."},
        {"[1, 2]", 200, "WARNING: Update from server failed. Got a response that is not a JSON object."},
        {R"({"error": "quota exceeded", "q": 99})", 200,
         "WARNING: Update from server failed. Server error message:quota exceeded"},
        {std::string(R"({"error":"","q":)") + std::string(100'000, '[') + std::string(100'000, ']') + "}", 200,
         "WARNING: Update from server failed. Got a response nested deeper than 32 levels."},
        {answerWith({{"moreAppsList", std::string(engine::MAX_ANSWER_BYTES, 'x')}}), 200,
         "WARNING: Update from server failed. Got a response longer than 1048576 bytes."},
        {R"({"q": 99, "uid": 99})", 200, "WARNING: Update from server failed. Server error message:nil"},
    };
    startAndInit();
    answerUpdate(answerWith({{"notifyData", {{"id", 7}, {"message", "Hi"}, {"url", "https://n.example/7"}}}}));
    // Kept as a pointer so that the loop can show that the very same box survives, not an equal
    // one built anew.
    const std::shared_ptr<NotifyMsgBox> notice = AppInfo::notifyMsgBox();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Emptied so that the single false expected below belongs to this case alone.
        outcomes.clear();
        AppInfo::reupdateFromServer([this](bool ok) { outcomes.push_back(ok); });
        answerUpdate(c.body, c.status);
        EXPECT_TRUE(capture.contains(c.line));
        EXPECT_EQ(outcomes, std::vector<bool>{false});
        // updated() speaks of the latest attempt, so it turns false while the values from the
        // earlier success stay in place.
        EXPECT_FALSE(AppInfo::updated());
        EXPECT_EQ(AppInfo::q(), 17);
        EXPECT_EQ(AppInfo::uid(), 4321);
        EXPECT_EQ(AppInfo::ratingURL(), "https://rate.example/app");
        EXPECT_EQ(AppInfo::notifyMsgBox(), notice);
    }
}

TEST_F(ServiceClientTest, PropertyRulesRefuseBadValuesWithTheirLines) {
    startAndInit();
    // Each property checks its own value: the negative q and the uid that is no number are refused
    // one by one, and both keep -1.
    answerUpdate(answerWith({{"q", -5}, {"uid", "abc"}}));
    EXPECT_TRUE(capture.contains("ERROR: Setting AppInfo.q failed. Invalid argument Input."));
    EXPECT_TRUE(capture.contains("ERROR: Setting AppInfo.uid failed. Invalid argument Input."));
    EXPECT_EQ(AppInfo::q(), -1);
    EXPECT_EQ(AppInfo::uid(), -1);

    // The setters take any JSON value, so a wrong type is found only at run time: it logs a line
    // and leaves the old value.
    AppInfo::setRegistered("yes");
    AppInfo::setRated(3);
    // A null value leaves the count as it was, but unlike a wrong value it logs no error.
    AppInfo::setLaunchTimes(nlohmann::json());  // nothing is ignored
    EXPECT_TRUE(capture.contains("ERROR: Setting AppInfo.registered failed. Invalid argument Input."));
    EXPECT_TRUE(capture.contains("ERROR: Setting AppInfo.rated failed. Invalid argument Input."));
    EXPECT_FALSE(capture.contains("ERROR: Setting AppInfo.launchTimes failed. Invalid argument Input."));
    EXPECT_EQ(AppInfo::rated(), "no");
    EXPECT_EQ(AppInfo::launchTimes(), 1);
}

TEST_F(ServiceClientTest, OnlyWholeNumbersThatRoundTripBecomeIdentifiersAndCounts) {
    struct Case {
        nlohmann::json q;
        std::int64_t expected;  // -1: refused with the error line
    };
    // The upper limit is 2^53 = 9007199254740992, up to which a double holds each whole number
    // exactly. That value passes, but one more is refused, as are the largest 64-bit integers and
    // 1e300. 17.0 passes because it has no fraction, 3.5 does not, and 0 is a valid identifier.
    const Case cases[] = {
        {1e300, -1},
        {9223372036854775807LL, -1},
        {18446744073709551615ULL, -1},
        {3.5, -1},
        {9007199254740993LL, -1},
        {9007199254740992LL, 9007199254740992LL},
        {17.0, 17},
        {0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q.dump());
        startAndInit();
        // Empties the log, otherwise the error line of an earlier refused case would satisfy
        // contains() for a case that must not log it.
        capture.take();
        answerUpdate(answerWith({{"q", c.q}, {"uid", c.q}}));
        EXPECT_EQ(AppInfo::q(), c.expected);
        EXPECT_EQ(AppInfo::uid(), c.expected);
        EXPECT_EQ(capture.contains("ERROR: Setting AppInfo.q failed. Invalid argument Input."), c.expected == -1);
        // The run saves its settings when it finishes, so the file is removed after that. In the
        // other order the next case would start with this case's q.
        app->finish();
        app->system().removeDocument(SettingFile::FILE_NAME);
    }

    // A file damaged the same way starts the installation afresh instead of
    // asking for /api/init/9223372036854775807.
    start();
    app->finish();
    // Written only after finish(), whose own save would replace it.
    app->system().writeDocument(SettingFile::FILE_NAME, R"({"q":1e300,"uid":1e300,"launchTimes":1e300})");
    startAndInit();
    EXPECT_EQ(AppInfo::q(), -1);
    EXPECT_EQ(AppInfo::uid(), -1);
    EXPECT_EQ(AppInfo::launchTimes(), 1);
    // With q back at -1 the request uses the device path of a new installation.
    EXPECT_THAT(pendingUpdateUrl(), HasSubstr("/api/init/veci-ed1/280?"));
}

TEST_F(ServiceClientTest, AForgottenInstallationRegistersAgainOnce) {
    start();
    app->finish();
    // A saved q of 42 makes this a known installation, so its first request asks by number.
    app->system().writeDocument(SettingFile::FILE_NAME, R"({"q":42,"uid":7,"launchTimes":3})");
    startAndInit();
    const std::string forgotten = R"({"error":"unknown installation"})";
    EXPECT_THAT(pendingUpdateUrl(), HasSubstr("/api/init/42?"));
    answerUpdate(forgotten, 404);
    EXPECT_TRUE(capture.contains("WARNING: The service no longer knows installation 42; registering it again."));
    // The completion has not been called yet: registering again is part of the same update, and
    // only its final result is reported.
    EXPECT_TRUE(outcomes.empty());
    EXPECT_THAT(pendingUpdateUrl(), HasSubstr("/api/init/veci-ed1/280?"));
    answerUpdate(answerWith({{"q", 99}, {"uid", 100}}));
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(AppInfo::q(), 99);
    // Three saved launches plus this one. Registering again replaces q and uid but does not
    // restart the count.
    EXPECT_EQ(AppInfo::launchTimes(), 4);

    // The same answer to the new-installation request is a plain failure: no loop.
    outcomes.clear();
    AppInfo::reupdateFromServer([this](bool ok) { outcomes.push_back(ok); });
    // The first 404 answers the request by number and triggers the registration; the second
    // answers that registration and ends the update with one failure.
    answerUpdate(forgotten, 404);
    answerUpdate(forgotten, 404);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_TRUE(http->pendingUrls().empty());
    // The old number is kept until a new one arrives, so a failed registration does not lose it.
    EXPECT_EQ(AppInfo::q(), 99);
}

TEST_F(ServiceClientTest, ReadingBeforeInitPrintsAndStillAnswers) {
    system.uiLanguage = "ja";
    start();
    // Reading too early logs an error but still returns the detected language; only
    // reupdateFromServer() below does nothing beyond its error line, as no request is pending
    // afterwards.
    EXPECT_EQ(AppInfo::language(), "ja");
    EXPECT_EQ(AppInfo::ratingURL(), std::nullopt);
    EXPECT_TRUE(capture.contains(
        "ERROR: Getting property 'language' form 'AppInfo' failed. Function 'initInfo()' should be called first."));
    EXPECT_TRUE(capture.contains(
        "ERROR: Getting property 'ratingURL' form 'AppInfo' failed. Function 'initInfo()' should be called first."));
    AppInfo::reupdateFromServer([](bool) {});
    EXPECT_TRUE(capture.contains(
        "ERROR: Calling function 'reupdateFromServer()' failed. Function 'initInfo()' should be called first."));
    EXPECT_TRUE(http->pendingUrls().empty());
}

TEST_F(ServiceClientTest, LanguageDetectionPerPlatform) {
    struct Case {
        std::string platform, environment, uiLanguage, locale, expected;
    };
    // Android goes by the locale and ignores uiLanguage: zh_TW gives zh-Hant, zh_HK and zh_CN give
    // zh-Hans, and otherwise the part before the underscore is used. iPhone OS takes uiLanguage as
    // it is and ignores the locale. The simulator row gives zh-Hant although both of its inputs
    // are English.
    const Case cases[] = {
        {"Android", "device", "en", "zh_TW", "zh-Hant"}, {"Android", "device", "en", "zh_HK", "zh-Hans"},
        {"Android", "device", "en", "zh_CN", "zh-Hans"}, {"Android", "device", "en", "ja_JP", "ja"},
        {"Android", "device", "zh-Hant", "es_ES", "es"}, {"Linux", "simulator", "en", "en_US", "zh-Hant"},
        {"iPhone OS", "device", "ja", "en_US", "ja"},    {"iPhone OS", "device", "zh-Hans", "zh_TW", "zh-Hans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform + " " + c.environment + " " + c.uiLanguage + " " + c.locale);
        // The system values must be set before startAndInit(), which detects the language and
        // already puts it into the request.
        system.platformName = c.platform;
        system.environment = c.environment;
        system.uiLanguage = c.uiLanguage;
        system.localeIdentifier = c.locale;
        startAndInit();
        EXPECT_EQ(AppInfo::language(), c.expected);
        EXPECT_THAT(pendingUpdateUrl(), ::testing::EndsWith("&locale=" + c.expected));
    }
}

TEST_F(ServiceClientTest, LanguageTestSetsOrDetectsAgain) {
    system.uiLanguage = "en";
    startAndInit();
    AppInfo::languageTest("zh-Hans");
    EXPECT_EQ(AppInfo::language(), "zh-Hans");
    // Without an argument the language is detected from the system again, and the suffix added to
    // requests follows it.
    AppInfo::languageTest();
    EXPECT_EQ(AppInfo::language(), "en");
    EXPECT_THAT(PemloCGIRequest::deviceSuffix(), HasSubstr("locale=en"));
}

TEST_F(ServiceClientTest, KeyHashIsTheHmacOfSeedPlusUid) {
    startAndInit();
    answerUpdate(answerWith({}));
    std::vector<std::optional<std::string>> digests;
    AppInfo::getNewKeyHash([&](std::optional<std::string> digest) { digests.push_back(digest); });
    // The seed may be a number in a string. 1000 plus the uid 4321 is 5321, and the HMAC is taken
    // over that sum as decimal text.
    ASSERT_TRUE(http->answer("http://svc.test/api/utils/get_hash_seed/17", 200, R"({"hash_seed": "1000"})"));
    AppInfo::getNewKeyHash([&](std::optional<std::string> digest) { digests.push_back(digest); });
    ASSERT_TRUE(http->fail("http://svc.test/api/utils/get_hash_seed/17"));
    AppInfo::getNewKeyHash([&](std::optional<std::string> digest) { digests.push_back(digest); });
    ASSERT_TRUE(http->answer("http://svc.test/api/utils/get_hash_seed/17", 200, "<html>"));
    AppInfo::getNewKeyHash([&](std::optional<std::string> digest) { digests.push_back(digest); });
    ASSERT_TRUE(http->answer("http://svc.test/api/utils/get_hash_seed/17", 200, R"({"hash_seed": "nan"})"));
    // Beyond 2^53 a seed could no longer be added exactly (or at all).
    for (const char* seed : {R"({"hash_seed": 9223372036854775807})", R"({"hash_seed": "9.2e18"})"}) {
        AppInfo::getNewKeyHash([&](std::optional<std::string> digest) { digests.push_back(digest); });
        ASSERT_TRUE(http->answer("http://svc.test/api/utils/get_hash_seed/17", 200, seed));
    }
    AppInfo::getNewKeyHash([&](std::optional<std::string> digest) { digests.push_back(digest); });
    // The seed is valid here, but a status other than 200 makes the answer unusable.
    ASSERT_TRUE(http->answer("http://svc.test/api/utils/get_hash_seed/17", 500, R"({"hash_seed": 1000})"));
    AppInfo::getNewKeyHash([&](std::optional<std::string> digest) { digests.push_back(digest); });
    // -2^53 is the lowest seed accepted. Adding 4321 gives -9007199254736671, still exact.
    ASSERT_TRUE(http->answer("http://svc.test/api/utils/get_hash_seed/17", 200, R"({"hash_seed": -9007199254740992})"));
    app->runFrame();

    // Each of the eight calls reports exactly once, failures included, in the order they were
    // answered. Index 0 and index 7 hold digests; the six between are empty.
    ASSERT_EQ(digests.size(), 8u);
    for (int i : {4, 5, 6}) EXPECT_EQ(digests[i], std::nullopt) << i;
    EXPECT_EQ(digests[7], engine::hmacSha256Hex("test-key-0123456789", "-9007199254736671"));
    EXPECT_EQ(digests[0], engine::hmacSha256Hex("test-key-0123456789", "5321"));
    EXPECT_EQ(digests[1], std::nullopt);
    EXPECT_EQ(digests[2], std::nullopt);
    EXPECT_EQ(digests[3], std::nullopt);
    EXPECT_TRUE(capture.contains("ERROR: Getting hashSeed from server failed. Network Error."));
    EXPECT_TRUE(capture.contains("ERROR: Getting hashSeed from server failed. Invalid response."));
    // The key takes part in each digest but must not show up in any log line.
    for (const std::string& line : capture.lines()) EXPECT_THAT(line, ::testing::Not(HasSubstr("test-key")));
}

TEST_F(ServiceClientTest, CallsWithoutTheirCompletionAreRefused) {
    startAndInit();
    answerUpdate(answerWith({}));
    // Drops the lines of the start and the update, because the comparison below expects exactly
    // three.
    capture.take();
    AppInfo::reupdateFromServer(nullptr);
    AppInfo::getNetAvailable(nullptr);
    AppInfo::getNewKeyHash(nullptr);
    const std::string who = " on [class AppInfo (AppInfo)] .";
    EXPECT_EQ(capture.lines(),
              (std::vector<std::string>{
                  "ERROR: Incorrect argument count to function 'reupdateFromServer' (expect: 1, got: 0)" + who,
                  "ERROR: Incorrect argument count to function 'getNetAvailable' (expect: 1, got: 0)" + who,
                  "ERROR: Incorrect argument count to function 'getNewKeyHash' (expect: 1, got: 0)" + who,
              }));
    EXPECT_TRUE(http->pendingUrls().empty());
}

TEST_F(ServiceClientTest, NetAvailableNeedsAnAnswerWithStatus200) {
    startAndInit();
    std::vector<bool> answers;
    for (int i = 0; i < 3; ++i) AppInfo::getNetAvailable([&](bool up) { answers.push_back(up); });
    // All three requests share one address, and each reply settles one of them. A 503 proves that
    // a server was reached, yet it counts as not available, just like a failed request.
    http->answer("http://probe.test/", 200, "");
    http->answer("http://probe.test/", 503, "busy");
    http->fail("http://probe.test/");
    app->runFrame();
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
}

TEST_F(ServiceClientTest, AnswersAfterUnloadAreDropped) {
    startAndInit();
    // The address is read while the request is pending; the reply is then delivered after the
    // unload, and neither the completion nor updated() may react.
    const std::string url = pendingUpdateUrl();
    unloadServiceClient();
    http->answer(url, 200, answerWith({}));
    app->runFrame();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FALSE(AppInfo::updated());
}

TEST_F(ServiceClientTest, DevicePixelsOfTheHeadlessScreen) {
    startAndInit();
    EXPECT_DOUBLE_EQ(AppInfo::devicePixelWidth(), 960);
    EXPECT_DOUBLE_EQ(AppInfo::devicePixelHeight(), 1280);
}

}  // namespace
}  // namespace lib::pemlo::testing
