#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http_client.h"

namespace engine {

/// An HttpClient for tests: nothing goes on the wire. It records every URL
/// asked for and lets the test answer each asynchronous request; the answer
/// is delivered at the next poll(), as a real client would, and an answer
/// beyond MAX_ANSWER_BYTES fails as a real client's would.
class FakeHttpClient final : public HttpClient {
public:
    HttpRequestId get(const std::string& url, HttpCompletion done, HttpOptions options = {}) override;
    HttpResponse getBlocking(const std::string& url, HttpOptions options = {}) override;
    void cancel(HttpRequestId request) override;
    void poll() override;
    /// Does nothing: the test decides when each answer comes.
    void awaitOutstanding() override {}

    /// Every URL asked for, asynchronous and blocking, oldest first.
    const std::vector<std::string>& requestedUrls() const { return requested_; }
    /// URLs of asynchronous requests not yet answered or cancelled, oldest first.
    std::vector<std::string> pendingUrls() const;

    /// Answers the oldest unanswered request for exactly `url`; its completion
    /// runs at the next poll(). False when no such request is waiting.
    bool answer(const std::string& url, HttpResponse response);
    /// Answers the oldest unanswered request for `url` with `status` and `body`.
    bool answer(const std::string& url, long status, std::string body);
    /// Answers the oldest unanswered request for `url` as a failed exchange.
    bool fail(const std::string& url, std::string message = "could not connect");

    /// Decides the answers of blocking GETs; without a responder they fail.
    void answerBlockingWith(std::function<HttpResponse(const std::string& url)> responder);

private:
    struct Pending {
        HttpRequestId id;
        std::string url;
        HttpCompletion done;
        std::optional<HttpResponse> answer;
    };
    std::uint64_t lastId_ = 0;
    std::vector<Pending> pending_;
    std::vector<std::string> requested_;
    std::function<HttpResponse(const std::string&)> blockingResponder_;
};

}  // namespace engine
