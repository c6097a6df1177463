/*
 * Runs the curl-backed client against a real HTTP server on the loopback interface, so sockets,
 * timeouts and redirects all take part. A test queues requests with get() and then drives the
 * client through pollUntil(), since completions run inside poll(), while getBlocking() hands back
 * its answer directly. The lambdas store what they receive in locals of the test by reference, so
 * those locals have to outlive the polling. What the server sends is decided by route(), where
 * each path stands for one kind of answer.
 */
#include "engine/net/curl_http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "local_http_server.h"

namespace engine {
namespace {

using testing::closedPort;
using testing::LocalHttpServer;
using testing::Reply;

// `head` may carry further headers after the status, as the redirect does. No Content-Length is
// added, so the end of the body shows only when the connection closes.
std::string rawAnswer(const std::string& head, const std::string& body) {
    return "HTTP/1.1 " + head + "\r\nConnection: close\r\n\r\n" + body;
}

std::optional<Reply> route(const std::string& path) {
    if (path == "/hello") return Reply{200, "hi there"};
    // Exactly at the cap, the largest body that must still be accepted. The next path goes one
    // byte over, which pins the boundary from both sides.
    if (path == "/full") return Reply{200, std::string(MAX_ANSWER_BYTES, 'x')};
    if (path == "/oversized") return Reply{200, std::string(MAX_ANSWER_BYTES + 1, 'x')};
    // No length announced: only counting what comes can stop it.
    if (path == "/flood") return Reply{.raw = rawAnswer("200 OK", std::string(8 * MAX_ANSWER_BYTES, 'x'))};
    // The body is empty, so any text in the client's result would have come from the file.
    if (path == "/to-file") return Reply{.raw = rawAnswer("302 Found\r\nLocation: file:///etc/passwd", "")};
    if (path == "/second") return Reply{200, "second"};
    // The server keeps such a connection open, which the timeout and destruction tests rely on.
    if (path == "/silent") return std::nullopt;
    return Reply{404, "not here"};
}

// Real sockets take real time: poll the client until `done` holds.
template <class Done>
bool pollUntil(HttpClient& client, Done done) {
    // The limit turns a completion that never comes into a false return instead of a hung test.
    // `done` is checked first, so a condition that already holds succeeds without a poll.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.poll();
        std::this_thread::yield();
    }
    return true;
}

class CurlHttpClientTest : public ::testing::Test {
protected:
    // Declared before the client and so destroyed after it: the server is still running while the
    // client drops its connections.
    LocalHttpServer server{route};
    CurlHttpClient client;
};

TEST_F(CurlHttpClientTest, DeliversStatusAndBody) {
    // An empty optional means the completion has not run yet, which a default response could not
    // show.
    std::optional<HttpResponse> hello, missing;
    client.get(server.url("/hello"), [&](const HttpResponse& r) { hello = r; });
    client.get(server.url("/missing"), [&](const HttpResponse& r) { missing = r; });
    ASSERT_TRUE(pollUntil(client, [&] { return hello && missing; }));

    EXPECT_FALSE(hello->isError);
    EXPECT_EQ(hello->status, 200);
    EXPECT_EQ(hello->body, "hi there");
    // An HTTP error status is an answer, not a failed exchange.
    EXPECT_FALSE(missing->isError);
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(missing->body, "not here");
    EXPECT_EQ(client.outstanding(), 0u);
}

TEST_F(CurlHttpClientTest, EveryRequestCarriesTheGivenUserAgentAndNoneWithoutOne) {
    CurlHttpClient named("bears/1");
    std::optional<HttpResponse> answer;
    named.get(server.url("/hello"), [&](const HttpResponse& r) { answer = r; });
    ASSERT_TRUE(pollUntil(named, [&] { return answer.has_value(); }));
    // The line breaks on both sides make this match a whole header line, so a longer agent string
    // would not pass. Only the latest head is kept, so each request is checked before the next is
    // sent.
    EXPECT_NE(server.lastHead().find("\r\nUser-Agent: bears/1\r\n"), std::string::npos);
    EXPECT_EQ(named.getBlocking(server.url("/second")).body, "second");
    EXPECT_NE(server.lastHead().find("\r\nUser-Agent: bears/1\r\n"), std::string::npos);

    EXPECT_EQ(client.getBlocking(server.url("/hello")).body, "hi there");
    EXPECT_EQ(server.lastHead().find("User-Agent"), std::string::npos);
}

TEST_F(CurlHttpClientTest, AnswersBeyondTheCapFailTheExchange) {
    std::map<std::string, HttpResponse> got;
    // `path` is captured by value because it changes with each turn of the loop. The four keys
    // differ, so the map reaches size 4 only when every request has been answered.
    for (const char* path : {"/full", "/oversized", "/flood", "/to-file"})
        client.get(server.url(path), [&got, path](const HttpResponse& r) { got[path] = r; });
    ASSERT_TRUE(pollUntil(client, [&] { return got.size() == 4; }));

    EXPECT_FALSE(got["/full"].isError);
    EXPECT_EQ(got["/full"].body.size(), MAX_ANSWER_BYTES);
    for (const char* path : {"/oversized", "/flood"}) {
        EXPECT_TRUE(got[path].isError) << path;
        EXPECT_TRUE(got[path].tooLarge) << path;
        // Whatever arrived before the refusal is not handed over as a partial body.
        EXPECT_TRUE(got[path].body.empty()) << path;
    }
    // A redirect may lead to another web page only, never to a local file.
    EXPECT_TRUE(got["/to-file"].isError);
    // A passwd file normally has a "root:" entry, so finding one would mean the redirect was
    // followed to the disk.
    EXPECT_EQ(got["/to-file"].body.find("root:"), std::string::npos);
}

TEST_F(CurlHttpClientTest, AwaitingOutstandingRequestsLeavesTheirCompletionsToPoll) {
    std::vector<std::string> got;
    client.get(server.url("/hello"), [&](const HttpResponse& r) { got.push_back(r.body); });
    client.get("http://127.0.0.1:" + std::to_string(closedPort()) + "/",
               [&](const HttpResponse& r) { got.push_back(r.isError ? "error" : r.body); });
    // Waits until both exchanges are over but runs no completion, so `got` is still empty. One
    // poll() then delivers both, in the order in which they were requested.
    client.awaitOutstanding();
    EXPECT_TRUE(got.empty());
    client.poll();
    EXPECT_EQ(got, (std::vector<std::string>{"hi there", "error"}));
}

TEST_F(CurlHttpClientTest, CompletionsRunOnlyInsidePoll) {
    int calls = 0;
    client.get(server.url("/hello"), [&](const HttpResponse&) { ++calls; });
    // A request that fails at once still waits for poll().
    client.get("gopher://127.0.0.1/", [&](const HttpResponse& r) {
        EXPECT_TRUE(r.isError);
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    // The blocking GET must not advance the asynchronous ones.
    const HttpResponse blocking = client.getBlocking(server.url("/second"));
    EXPECT_EQ(blocking.body, "second");
    EXPECT_EQ(calls, 0);

    // Waiting for exactly 2 covers both the fetched answer and the one that failed at once.
    ASSERT_TRUE(pollUntil(client, [&] { return calls == 2; }));
}

TEST_F(CurlHttpClientTest, UnreachablePortGivesTheErrorFlag) {
    const std::string url = "http://127.0.0.1:" + std::to_string(closedPort()) + "/";
    std::optional<HttpResponse> response;
    client.get(url, [&](const HttpResponse& r) { response = r; });
    ASSERT_TRUE(pollUntil(client, [&] { return response.has_value(); }));
    EXPECT_TRUE(response->isError);
    // No HTTP answer came, so there is no status to report; a 404 by contrast has a status and no
    // error flag.
    EXPECT_EQ(response->status, 0);
    EXPECT_FALSE(response->errorMessage.empty());

    const HttpResponse blocking = client.getBlocking(url);
    EXPECT_TRUE(blocking.isError);
    EXPECT_FALSE(blocking.errorMessage.empty());
}

TEST_F(CurlHttpClientTest, TimeoutEndsARequestThatIsNeverAnswered) {
    // Connecting to the loopback server succeeds quickly, so it is the total limit of 200 ms that
    // ends the request, not the connect limit.
    const HttpOptions shortWait{.connectTimeoutMs = 1000, .totalTimeoutMs = 200};
    const auto start = std::chrono::steady_clock::now();
    std::optional<HttpResponse> response;
    client.get(
        server.url("/silent"), [&](const HttpResponse& r) { response = r; }, shortWait);
    ASSERT_TRUE(pollUntil(client, [&] { return response.has_value(); }));
    EXPECT_TRUE(response->isError);
    EXPECT_NE(response->errorMessage.find("timed out"), std::string::npos) << response->errorMessage;

    const HttpResponse blocking = client.getBlocking(server.url("/silent"), shortWait);
    EXPECT_TRUE(blocking.isError);
    // The clock covers both requests, about 400 ms of waiting in all, so 5 seconds leaves ample
    // room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(CurlHttpClientTest, CancelledCompletionNeverRunsEvenWhenDueInTheSamePoll) {
    // Whichever answer is delivered first cancels the other one, whether the
    // other is still on the wire or already due in the same poll().
    HttpRequestId first, second;
    int calls = 0;
    // The ids are captured by reference because `second` is assigned only after this call. That
    // works because no completion runs before poll().
    first = client.get(server.url("/hello"), [&](const HttpResponse&) {
        ++calls;
        client.cancel(second);
    });
    second = client.get(server.url("/second"), [&](const HttpResponse&) {
        ++calls;
        client.cancel(first);
    });
    // Waits for the client to be idle rather than for one call, since stopping at the first call
    // could miss a wrong second one.
    ASSERT_TRUE(pollUntil(client, [&] { return client.outstanding() == 0; }));
    EXPECT_EQ(calls, 1);
    client.cancel(first);  // a finished or cancelled id is ignored
}

TEST_F(CurlHttpClientTest, CompletionMayStartANewRequest) {
    std::optional<HttpResponse> followUp;
    client.get(server.url("/hello"), [&](const HttpResponse&) {
        // Adds a request while the client is still delivering one. `followUp` belongs to the test,
        // so the reference stays valid after the outer lambda has ended.
        client.get(server.url("/second"), [&](const HttpResponse& r) { followUp = r; });
    });
    ASSERT_TRUE(pollUntil(client, [&] { return followUp.has_value(); }));
    EXPECT_EQ(followUp->body, "second");
}

TEST_F(CurlHttpClientTest, DestroyingTheClientDropsOutstandingRequests) {
    bool ran = false;
    {
        CurlHttpClient shortLived;
        shortLived.get(server.url("/silent"), [&](const HttpResponse&) { ran = true; });
        // Once the server has read the request, the exchange is known to be under way when the
        // client is destroyed.
        ASSERT_TRUE(pollUntil(shortLived, [&] { return server.requestsSeen() == 1; }));
        // No poll follows, so this failure is still undelivered at destruction: the second state
        // in which a completion must be dropped.
        shortLived.get("gopher://127.0.0.1/", [&](const HttpResponse&) { ran = true; });
    }
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace engine
