#pragma once

// A headless app with a scripted HTTP client and the service client loaded
// on it, for the tests of AppInfo, the requests and the boxes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/net/fake_http_client.h"
#include "lib/pemlo/appInfo/app_info.h"
#include "lib/pemlo/appInfo/service_client.h"
#include "lib/pemlo/appInfo/setting_file.h"
#include "lib/pemlo/net/pemlo_cgi_request.h"
#include "lib/tools/language_mngr.h"
#include "test_app.h"

namespace lib::pemlo::testing {

inline ServiceSettings testSettings() {
    return {.serviceHost = "svc.test",
            .stagingHost = "staging.test",
            .analyticsHost = "stats.test",
            .supportEmail = "help@fruitbears.example",
            .probeUrl = "http://probe.test/",
            .hashKey = "test-key-0123456789"};
}

class ServiceClientTest : public ::testing::Test {
protected:
    ServiceClientTest() { system.deviceId = "device-1"; }
    ~ServiceClientTest() override {
        unloadServiceClient();
        LanguageMngr::reset();
    }

    /// Starts a run on the same documents folder as the last one (a new
    /// installation for the first) and loads the service client.
    void start() {
        if (app) app->finish();
        unloadServiceClient();
        auto client = std::make_unique<engine::FakeHttpClient>();
        http = client.get();
        engine::RunOptions options;
        options.headless = true;
        options.seed = 1;
        options.system = system;
        options.system.documentsFolder = documents;
        engine::AppParts parts;
        parts.http = std::move(client);
        app = std::make_unique<engine::App>(engine::testing::testConfig(), options, std::move(parts));
        loadServiceClient(servicePlatformOf(*app), settings);
    }

    /// start() and initInfo, as the game's start-up does.
    void startAndInit() {
        start();
        AppInfo::initInfo(280, AppInfo::MARKET_APPSTORE, [this](bool ok) { outcomes.push_back(ok); });
    }

    /// Answers the one update request waiting, with `body` and status 200,
    /// and delivers it.
    void answerUpdate(const std::string& body, long status = 200) {
        const std::string url = pendingUpdateUrl();
        ASSERT_FALSE(url.empty()) << "no update request is waiting";
        http->answer(url, status, body);
        app->runFrame();
    }

    /// The update request waiting for an answer, or empty.
    std::string pendingUpdateUrl() const {
        for (const std::string& url : http->pendingUrls())
            if (url.rfind("http://svc.test/api/init/", 0) == 0) return url;
        return {};
    }

    /// The settings file on disk, decoded.
    nlohmann::json settingsOnDisk() const {
        return nlohmann::json::parse(app->system().readDocument(SettingFile::FILE_NAME).value_or("null"), nullptr,
                                     false);
    }

    const std::vector<std::string>& opened() const { return app->recordedLinks()->opened(); }

    engine::log::Capture capture;
    engine::SystemOptions system;
    ServiceSettings settings = testSettings();
    std::string documents = engine::testing::freshDocumentsFolder();
    engine::FakeHttpClient* http = nullptr;
    std::unique_ptr<engine::App> app;
    std::vector<bool> outcomes;
};

/// A successful answer of the service with the given extra fields.
inline std::string answerWith(const nlohmann::json& extra = nlohmann::json::object()) {
    nlohmann::json answer = {{"error", ""},
                             {"q", 17},
                             {"uid", 4321},
                             {"is_register", "N"},
                             {"ratingURL", "https://rate.example/app"},
                             {"moreAppsList", nlohmann::json::array()},
                             {"recommendApp", nullptr}};
    if (extra.is_object()) answer.update(extra);
    return answer.dump();
}

}  // namespace lib::pemlo::testing
