/*
 * Checks the in-memory client with which other tests can play the server themselves. A get()
 * records its URL and waits, answer() or fail() settles its result, and the next poll() runs the
 * completion. Blocking requests take a separate path through a handler that the test installs.
 */
#include "engine/net/fake_http_client.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FakeHttpClient, RecordsUrlsAndDeliversAnswersAtTheNextPoll) {
    FakeHttpClient http;
    std::vector<std::string> got;
    http.get("http://a/1", [&](const HttpResponse& r) { got.push_back("1:" + std::to_string(r.status) + r.body); });
    http.get("http://a/2",
             [&](const HttpResponse& r) { got.push_back(r.isError ? "2:error " + r.errorMessage : "2"); });
    http.get("http://a/1", [&](const HttpResponse& r) { got.push_back("1 again:" + r.body); });
    EXPECT_EQ(http.pendingUrls(), (std::vector<std::string>{"http://a/1", "http://a/2", "http://a/1"}));

    // With two pending requests for one URL, the answer goes to the earlier one; the later one
    // stays in pendingUrls().
    EXPECT_TRUE(http.answer("http://a/1", 200, "ok"));  // the oldest of the two
    EXPECT_TRUE(http.fail("http://a/2", "down"));
    // Nothing is pending for this URL, so there is no request to settle.
    EXPECT_FALSE(http.answer("http://a/3", 200, ""));
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(http.pendingUrls(), (std::vector<std::string>{"http://a/1"}));

    http.poll();
    EXPECT_EQ(got, (std::vector<std::string>{"1:200ok", "2:error down"}));
    // The full record keeps answered requests too, unlike pendingUrls().
    EXPECT_EQ(http.requestedUrls().size(), 3u);
}

TEST(FakeHttpClient, CancelInsideACompletionStopsAnotherDueOne) {
    FakeHttpClient http;
    // Captured by reference below, because its id exists only after the second get(); it is set by
    // the time poll() runs.
    HttpRequestId second;
    bool secondRan = false;
    http.get("http://a/1", [&](const HttpResponse&) { http.cancel(second); });
    second = http.get("http://a/2", [&](const HttpResponse&) { secondRan = true; });
    // Both answers are due before the poll, so cancel() has to reach one that is already settled.
    http.answer("http://a/1", 200, "");
    http.answer("http://a/2", 200, "");
    http.poll();
    EXPECT_FALSE(secondRan);
    EXPECT_TRUE(http.pendingUrls().empty());
}

TEST(FakeHttpClient, BlockingGetFailsUnlessTheTestAnswersIt) {
    FakeHttpClient http;
    EXPECT_TRUE(http.getBlocking("http://a/b").isError);
    http.answerBlockingWith([](const std::string& url) { return HttpResponse{false, 200, "body of " + url, ""}; });
    EXPECT_EQ(http.getBlocking("http://a/c").body, "body of http://a/c");
    // The request that failed for want of a handler is recorded as well.
    EXPECT_EQ(http.requestedUrls(), (std::vector<std::string>{"http://a/b", "http://a/c"}));
}

}  // namespace
}  // namespace engine
