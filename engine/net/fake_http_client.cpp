/*
 * Keeps a list of asynchronous requests that a test answers by hand. get() appends an entry,
 * answer() and fail() attach a response to it, and poll() takes the answered entries out and runs
 * their completions. getBlocking() goes past the list and asks the responder directly.
 */
#include "engine/net/fake_http_client.h"

#include <algorithm>

namespace engine {

HttpRequestId FakeHttpClient::get(const std::string& url, HttpCompletion done, HttpOptions) {
    // Counting up before use makes the first id 1, since 0 names no request.
    const HttpRequestId id{++lastId_};
    requested_.push_back(url);
    pending_.push_back({id, url, std::move(done), std::nullopt});
    return id;
}

namespace {

// The cap every client applies, so tests see what the game would.
HttpResponse capped(HttpResponse response) {
    // A body of exactly MAX_ANSWER_BYTES still passes; one byte more turns it into a failure that
    // keeps the status.
    return response.body.size() > MAX_ANSWER_BYTES ? answerTooLarge(response.status) : response;
}

}  // namespace

HttpResponse FakeHttpClient::getBlocking(const std::string& url, HttpOptions) {
    requested_.push_back(url);
    if (blockingResponder_) return capped(blockingResponder_(url));
    return failedExchange("no answer prepared for " + url);
}

void FakeHttpClient::cancel(HttpRequestId request) {
    std::erase_if(pending_, [&](const Pending& p) { return p.id == request; });
}

void FakeHttpClient::poll() {
    // Only requests answered before this point are due: one that a completion answers waits for
    // the next poll().
    std::vector<HttpRequestId> due;
    for (const Pending& p : pending_) {
        if (p.answer) due.push_back(p.id);
    }
    // Completions may cancel or start requests: look each one up afresh.
    for (HttpRequestId id : due) {
        auto found = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.id == id; });
        if (found == pending_.end()) continue;
        // The entry leaves the list before its completion runs, because a get() in there may grow
        // the vector and invalidate `found`.
        Pending delivered = std::move(*found);
        pending_.erase(found);
        if (delivered.done) delivered.done(*delivered.answer);
    }
}

std::vector<std::string> FakeHttpClient::pendingUrls() const {
    std::vector<std::string> urls;
    for (const Pending& p : pending_) {
        if (!p.answer) urls.push_back(p.url);
    }
    return urls;
}

bool FakeHttpClient::answer(const std::string& url, HttpResponse response) {
    // Entries already answered are skipped, so two answers for one URL go to two requests, in the
    // order these were made.
    auto found =
        std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return !p.answer && p.url == url; });
    if (found == pending_.end()) return false;
    found->answer = capped(std::move(response));
    return true;
}

bool FakeHttpClient::answer(const std::string& url, long status, std::string body) {
    HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    return answer(url, std::move(response));
}

bool FakeHttpClient::fail(const std::string& url, std::string message) {
    return answer(url, failedExchange(std::move(message)));
}

void FakeHttpClient::answerBlockingWith(std::function<HttpResponse(const std::string& url)> responder) {
    blockingResponder_ = std::move(responder);
}

}  // namespace engine
