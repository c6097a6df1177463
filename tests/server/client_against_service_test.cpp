// The real service client of the game against the real service on loopback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/core/log.h"
#include "engine/net/curl_http_client.h"
#include "engine/net/hmac.h"
#include "lib/pemlo/appInfo/app_info.h"
#include "lib/pemlo/appInfo/notify_msg_box.h"
#include "lib/pemlo/appInfo/service_client.h"
#include "lib/pemlo/appInfo/setting_file.h"
#include "lib/pemlo/net/pemlo_cgi_request.h"
#include "service_process.h"
#include "store_fixture.h"
#include "system/temp_folder.h"
#include "test_app.h"

namespace service::testing {
namespace {

using lib::pemlo::AppInfo;
using lib::pemlo::PemloCGIRequest;
using ::testing::HasSubstr;

// Gives app 280 a rating address and a notice; tests that do not need them start the service
// without this.
const nlohmann::json ONE_APP_CONFIG = {
    {"apps",
     {{"280",
       {{"ratingURL", "https://rate.example/280"},
        {"notice", {{"id", 5}, {"message", "New fruit!"}, {"url", "https://news.example/5"}}}}}}},
};

// Each test runs once for every kind of store, against a service process of its own or a port
// nobody listens on. Calling run() twice in a test acts as closing and restarting the game, since
// both runs share one documents folder.
class ClientAgainstServiceTest : public StoreTest {
protected:
    // The body runs before the members are destroyed, so the client is unloaded while the app it
    // was loaded for still exists.
    ~ClientAgainstServiceTest() override { lib::pemlo::unloadServiceClient(); }

    /// One run of the game's start-up against `host`: load, then initInfo,
    /// then frames until the update has answered.
    void run(const std::string& host) {
        // The old app is finished and its client unloaded before the app is replaced below, as the
        // client works through a platform made from that app.
        if (app) app->finish();
        lib::pemlo::unloadServiceClient();
        engine::RunOptions options;
        options.headless = true;
        options.seed = 1;
        // The folder belongs to the test and not to the run, so the settings written by one run
        // are found by the next.
        options.system.documentsFolder = (folder.path() / "documents").string();
        options.system.deviceId = "device-abcdef";
        options.system.model = "PC";
        engine::AppParts parts;
        // Puts in the real HTTP client, so requests go over the network stack to the service
        // process.
        parts.http = std::make_unique<engine::CurlHttpClient>();
        app = std::make_unique<engine::App>(engine::testing::testConfig(), options, std::move(parts));
        lib::pemlo::ServiceSettings settings{
            host, host, host, "help@fruitbears.example", "http://" + host + "/", "test-key-0123456789"};
        lib::pemlo::loadServiceClient(lib::pemlo::servicePlatformOf(*app), settings);
        PemloCGIRequest::setDebugPrint(true);
        outcome.reset();
        AppInfo::initInfo(280, AppInfo::MARKET_APPSTORE, [this](bool ok) { outcome = ok; });
        // A failed ASSERT leaves only this helper, not the test that called it; the tests
        // therefore check the outcome themselves.
        ASSERT_TRUE(framesUntil([this] { return outcome.has_value(); }));
    }

    /// Runs frames until `done` holds, for as long as the service may need.
    bool framesUntil(const std::function<bool()>& done) {
        // Real time is measured here, not the app's clock, because the service answers in its own
        // process.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WAIT_LIMIT_MS);
        while (!done() && std::chrono::steady_clock::now() < deadline) app->runFrame();
        // Asks once more, so a result that came with the last frame still counts.
        return done();
    }

    nlohmann::json settingsFile() const {
        // Exceptions are turned off: an absent or broken file gives a discarded value, which fails
        // the comparison instead of ending the test with a parse error.
        return nlohmann::json::parse(app->system().readDocument(lib::pemlo::SettingFile::FILE_NAME).value_or(""),
                                     nullptr, false);
    }

    // Declared before the app, so it is destroyed after it and also catches what the app logs
    // while closing.
    engine::log::Capture capture;
    std::unique_ptr<engine::App> app;
    std::optional<bool> outcome;
};

TEST_P(ClientAgainstServiceTest, FirstRunRegistersTheSecondUsesItsNumber) {
    ServiceProcess service(serviceArgs(db(), folder.path(), ONE_APP_CONFIG));
    run(service.host());
    // An empty outcome fails here too, so this covers both a late answer and a failed update.
    ASSERT_EQ(outcome, true);
    const nlohmann::json installation = storedData(db())["installations"][0];
    EXPECT_EQ(installation["deviceId"], "device-abcdef");
    EXPECT_EQ(AppInfo::q(), installation["q"]);
    EXPECT_EQ(AppInfo::uid(), installation["uid"]);
    EXPECT_EQ(settingsFile()["q"], installation["q"]);
    EXPECT_EQ(settingsFile()["uid"], installation["uid"]);
    EXPECT_EQ(AppInfo::ratingURL(), "https://rate.example/280");
    ASSERT_NE(AppInfo::notifyMsgBox(), nullptr);
    EXPECT_EQ(AppInfo::notifyMsgBox()->message(), "New fruit!");

    // Marks where the first run's lines end, so that only the second run's are looked at below.
    const std::size_t firstRunLines = service.log().size();
    run(service.host());
    EXPECT_EQ(outcome, true);
    EXPECT_EQ(AppInfo::launchTimes(), 2);
    // The service logs a request after answering it: its line may come later.
    EXPECT_TRUE(service.awaitLine("GET /api/init/" + installation["q"].dump() + "?"));
    const std::vector<std::string> secondRun(service.log().begin() + long(firstRunLines), service.log().end());
    // One request only: the second run asks with its stored number and does not register again.
    ASSERT_EQ(secondRun.size(), 1u);
    EXPECT_THAT(secondRun[0], HasSubstr("GET /api/init/" + installation["q"].dump() + "?model=PC&locale="));
    EXPECT_EQ(storedData(db())["installations"].size(), 1u);
}

TEST_P(ClientAgainstServiceTest, TheAnalyticsPingIsStored) {
    ServiceProcess service(serviceArgs(db(), folder.path()));
    run(service.host());
    PemloCGIRequest::analyticsPing("P_KT_GAME2", AppInfo::uid());
    // The ping is sent without a callback, so the store itself is asked until the ping appears.
    ASSERT_TRUE(framesUntil([&] { return !storedData(db())["pings"].empty(); }));
    const nlohmann::json ping = storedData(db())["pings"][0];
    EXPECT_EQ(ping["event"], "P_KT_GAME2");
    // The uid is stored as text with 880 in front, so 7 would become "8807".
    EXPECT_EQ(ping["uid"], "880" + std::to_string(AppInfo::uid()));
}

TEST_P(ClientAgainstServiceTest, ProbeBlockingRequestAndKeyHash) {
    ServiceProcess service(serviceArgs(db(), folder.path()));
    run(service.host());
    std::optional<bool> reachable;
    AppInfo::getNetAvailable([&](bool up) { reachable = up; });
    // The outer optional tells whether the callback has run, the inner one whether it brought a
    // digest.
    std::optional<std::optional<std::string>> digest;
    AppInfo::getNewKeyHash([&](std::optional<std::string> d) { digest = d; });
    ASSERT_TRUE(framesUntil([&] { return reachable && digest; }));
    EXPECT_EQ(reachable, true);
    const std::int64_t seed = storedData(db())["installations"][0]["hashSeed"];
    // The digest is the HMAC-SHA256, under the key given in run(), of the sum of seed and uid as
    // decimal text: 100 and 7 would give "107".
    EXPECT_EQ(*digest, engine::hmacSha256Hex("test-key-0123456789", std::to_string(seed + AppInfo::uid())));

    std::optional<engine::HttpResponse> reply;
    PemloCGIRequest::customPemloRequest(
        "api/ads/", {{"key", "k"}, {"l", "en"}}, [&](const engine::HttpResponse& r) { reply = r; }, true);
    // The last argument makes the request blocking, so the reply is there on return without a
    // frame being run.
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->isError);
    EXPECT_THAT(reply->body, HasSubstr("\"ads\""));
}

TEST_P(ClientAgainstServiceTest, WithTheServiceDownTheRunGoesOn) {
    run("127.0.0.1:" + std::to_string(unusedPort()));
    // The callback is still called, with false, so the start-up does not wait for ever on a
    // service that is down.
    EXPECT_EQ(outcome, false);
    EXPECT_FALSE(AppInfo::updated());
    EXPECT_EQ(AppInfo::q(), -1);
    // The launch is counted even though no update came, and q stays at -1 because no number was
    // given out.
    EXPECT_EQ(AppInfo::launchTimes(), 1);
    EXPECT_TRUE(capture.contains("WARNING: Update from server failed. Network Error, Cannot reach server."));
}

TEST_P(ClientAgainstServiceTest, AnInstallationTheServiceForgotIsRegisteredAgain) {
    ServiceProcess service(serviceArgs(db(), folder.path()));
    // Written before run(), so the client starts as installation 42, which this test's store does
    // not hold.
    folder.write("documents/setting.jsn",
                 R"({"q": 42, "uid": 7, "launchTimes": 3, "registered": true, "rated": "yes"})");
    run(service.host());
    EXPECT_EQ(outcome, true);
    EXPECT_TRUE(capture.contains("WARNING: The service no longer knows installation 42; registering it again."));
    const nlohmann::json settings = settingsFile();
    // The client must take the new number from the store but keep what the file knew: launches go
    // on from 3 to 4, and the rating stays.
    EXPECT_NE(settings["q"], 42);
    EXPECT_EQ(settings["q"], storedData(db())["installations"][0]["q"]);
    EXPECT_EQ(settings["launchTimes"], 4);
    EXPECT_EQ(settings["rated"], "yes");
}

// A TEST_P suite has nothing to run until it is given parameters; this supplies the stores.
FRUITBEARS_FOR_EACH_STORE(ClientAgainstServiceTest);

}  // namespace
}  // namespace service::testing
