/*
 * Checks which URLs the service requests ask for, how answers reach the handlers and what is
 * printed for bad calls. Values put in `system` or `settings` take effect at start(), which builds
 * the app on a scripted HTTP client and loads the service client on it. The tests then call the
 * static request functions and read back the client's list of URLs, the replies or the captured
 * log.
 */
#include "lib/pemlo/net/pemlo_cgi_request.h"

#include <gtest/gtest.h>

#include <functional>

#include "lib/pemlo/net/device_id_encoder.h"
#include "service_client_fixture.h"

namespace lib::pemlo::testing {
namespace {

// Does nothing but is not null, because a null handler counts as a missing argument and stops the
// request.
const RequestCompletion IGNORE = [](const engine::HttpResponse&) {};

class RequestTest : public ServiceClientTest {
protected:
    // start() copies `system` into the app's options, so these are set before it. The space in the
    // model tests the escaping.
    RequestTest() {
        system.model = "Pixel 7";
        system.uiLanguage = "zh-Hant";
    }
    /// The URL that `send` asked for, through the asynchronous client.
    std::string urlOf(const std::function<void()>& send) {
        // Compares the count before and after, so that a call that asked for no URL, or for
        // several, gives "(none)" and not the URL of an earlier request.
        const std::size_t before = http->requestedUrls().size();
        send();
        return http->requestedUrls().size() == before + 1 ? http->requestedUrls().back() : "(none)";
    }
};

// Characters in odd places, counted from 1, move one odd place to the left and the first goes to
// the last of them: a, c, e in "abcdef" become c, e, a. Even places stay.
TEST(DeviceIDEncoderTest, RotatesTheOddPositions) {
    const std::pair<std::string, std::string> cases[] = {
        {"abcdef", "cbedaf"}, {"abc", "cba"}, {"abcd", "cbad"}, {"ab", "ab"}, {"a", "a"}, {"", ""},
    };
    for (const auto& [text, scrambled] : cases) EXPECT_EQ(DeviceIDEncoder::encode(text), scrambled) << text;
}

TEST_F(RequestTest, UrlOfEveryRequest) {
    start();
    const std::string suffix = "?model=Pixel%207&locale=zh-Hant";
    EXPECT_EQ(PemloCGIRequest::deviceSuffix(), suffix);
    // The device id is scrambled first and escaped after: "ab/c d" becomes "/b cad", then
    // %2Fb%20cad. The last argument of adsRequest adds code=utf8 when it is 1 and nothing when it
    // is false. Custom parameters come out in key order, because the JSON object sorts its keys.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { PemloCGIRequest::newQIDRequest("ab/c d", 273, IGNORE); }, "/api/init/%2Fb%20cad/273" + suffix},
        {[] { PemloCGIRequest::newQIDRequest("abc", "app&x", IGNORE); }, "/api/init/cba/app%26x" + suffix},
        {[] { PemloCGIRequest::qDataRequest(17, IGNORE); }, "/api/init/17" + suffix},
        {[] { PemloCGIRequest::notifyMsgClickedRequest(17, 8, IGNORE); }, "/api/adclick?q=17&notifyid=8"},
        {[] { PemloCGIRequest::getHashSeedRequest(17, IGNORE); }, "/api/utils/get_hash_seed/17"},
        {[] { PemloCGIRequest::registerRequest(17, "kid+mum@mail.example", IGNORE); },
         "/api/register?q=17&email=kid%2Bmum%40mail.example"},
        {[] { PemloCGIRequest::adsRequest("k 1", "zh-Hant", IGNORE, false); }, "/api/ads/?key=k%201&l=zh-Hant"},
        {[] { PemloCGIRequest::adsRequest(5, "ja", IGNORE, 1); }, "/api/ads/?key=5&l=ja&code=utf8"},
        {[] { PemloCGIRequest::customPemloRequest("api/x", nlohmann::json::object(), IGNORE); }, "/api/x"},
        {[] {
             PemloCGIRequest::customPemloRequest("api/x", {{"b", "1&2"}, {"a", 3}}, IGNORE);
         },
         "/api/x?a=3&b=1%262"},
    };
    for (const auto& [send, path] : cases) EXPECT_EQ(urlOf(send), "http://svc.test" + path);
}

TEST_F(RequestTest, TestModeMovesAllButTheHashSeedToStaging) {
    start();
    PemloCGIRequest::setTestMode(true);
    EXPECT_EQ(urlOf([] { PemloCGIRequest::qDataRequest(3, IGNORE); }),
              "http://staging.test/api/init/3?model=Pixel%207&locale=zh-Hant");
    EXPECT_EQ(urlOf([] { PemloCGIRequest::getHashSeedRequest(3, IGNORE); }),
              "http://svc.test/api/utils/get_hash_seed/3");
    // The ping keeps its own host in test mode too. Its UID is 880 with the number appended as
    // text, so 3 gives 8803.
    EXPECT_EQ(urlOf([] { PemloCGIRequest::analyticsPing("P_KT_GAME1", 3); }),
              "http://stats.test/cgi-bin/zjump.pl?DATA1=analytics&DATA2=P_KT_GAME1&UID=8803");
}

TEST_F(RequestTest, DebugPrintShowsEachUrl) {
    start();
    PemloCGIRequest::setDebugPrint(true);
    PemloCGIRequest::qDataRequest(3, IGNORE);
    EXPECT_TRUE(
        capture.contains("PemloCGIRequest debug url: http://svc.test/api/init/3?model=Pixel%207&locale=zh-Hant"));
}

TEST_F(RequestTest, AnalyticsPingGoesToTheAnalyticsHost) {
    start();
    EXPECT_EQ(urlOf([] { PemloCGIRequest::analyticsPing("P_KT_GAME3", -1); }),
              "http://stats.test/cgi-bin/zjump.pl?DATA1=analytics&DATA2=P_KT_GAME3&UID=880-1");
    EXPECT_EQ(urlOf([] { PemloCGIRequest::analyticsPing("P_KT_GAME2", 4321); }),
              "http://stats.test/cgi-bin/zjump.pl?DATA1=analytics&DATA2=P_KT_GAME2&UID=8804321");
}

TEST_F(RequestTest, BlockingRequestsFollowTheErrorRule) {
    start();
    struct Case {
        engine::HttpResponse answer;
        bool isError;
    };
    // An empty body with status 200 is a success, while status 500 or a failed connection is an
    // error.
    const Case cases[] = {
        {{.status = 200, .body = ""}, false},
        {{.status = 200, .body = R"({"error": ""})"}, false},
        {{.status = 500, .body = "<!DOCTYPE html><p>oops"}, true},
        {{.isError = true, .errorMessage = "refused"}, true},
    };
    for (const Case& c : cases) {
        http->answerBlockingWith([&](const std::string&) { return c.answer; });
        std::vector<engine::HttpResponse> replies;
        PemloCGIRequest::customRequest("http://anywhere.example/x",
                                       [&](const engine::HttpResponse& r) { replies.push_back(r); });
        // The final `true` makes this request blocking, which customRequest is without a flag.
        // Both replies must arrive with no frame run.
        PemloCGIRequest::customPemloRequest(
            "api/y", {{"k", "v"}}, [&](const engine::HttpResponse& r) { replies.push_back(r); }, true);
        ASSERT_EQ(replies.size(), 2u) << c.answer.body;
        for (const engine::HttpResponse& reply : replies) {
            EXPECT_EQ(reply.isError, c.isError) << c.answer.body;
            EXPECT_EQ(reply.body, c.answer.body);
        }
    }
    EXPECT_EQ(http->requestedUrls().back(), "http://svc.test/api/y?k=v");
    EXPECT_TRUE(http->pendingUrls().empty());
}

TEST_F(RequestTest, MissingArgumentsPrintTheirLinesAndSendNothing) {
    start();
    // Drops what start() printed, since the whole list of lines is compared below.
    capture.take();
    // A null last argument is not counted, so the line reports one fewer than the call passes.
    PemloCGIRequest::qDataRequest(1, nullptr);
    PemloCGIRequest::adsRequest("k", "en", IGNORE, nullptr);
    PemloCGIRequest::customPemloRequest("x", "a=b", IGNORE);
    EXPECT_EQ(capture.lines(),
              (std::vector<std::string>{
                  "ERROR: Incorrect argument count to function 'qDataRequest' (expect: 2, got: 1) on [class "
                  "PemloCGIRequest (PemloCGIRequest)] .",
                  "ERROR: Incorrect argument count to function 'adsRequest' (expect: 4, got: 3) on [class "
                  "PemloCGIRequest (PemloCGIRequest)] .",
                  "ERROR: Bad argument #2 to function 'customPemloRequest' (expect: table, got: string) on [class "
                  "PemloCGIRequest (PemloCGIRequest)] .",
              }));
    EXPECT_TRUE(http->requestedUrls().empty());
}

TEST_F(RequestTest, WithoutAHostRequestsFailOnTheNextFrame) {
    settings.serviceHost.clear();
    start();
    std::vector<engine::HttpResponse> replies;
    PemloCGIRequest::qDataRequest(3, [&](const engine::HttpResponse& r) { replies.push_back(r); });
    PemloCGIRequest::customPemloRequest(
        "x", nlohmann::json::object(), [&](const engine::HttpResponse& r) { replies.push_back(r); }, true);
    ASSERT_EQ(replies.size(), 1u);  // the blocking one, at once
    // The asynchronous failure waits for a frame, so its handler does not run inside qDataRequest.
    // It was sent first but arrives second.
    app->runFrame();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_TRUE(replies[0].isError && replies[1].isError);
    EXPECT_TRUE(http->requestedUrls().empty());
}

}  // namespace
}  // namespace lib::pemlo::testing
