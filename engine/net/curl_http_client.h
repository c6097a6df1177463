#pragma once

#include <memory>

#include "engine/net/http_client.h"

namespace engine {

/// HttpClient over libcurl's multi interface: every transfer starts and
/// advances inside poll() (or awaitOutstanding()), no thread is started, and
/// libcurl is only loaded by the first transfer. Destroying the client
/// cancels whatever is still outstanding; it must not be destroyed from
/// inside its own completion.
class CurlHttpClient final : public HttpClient {
public:
    /// `userAgent` goes with every request (none when empty).
    explicit CurlHttpClient(std::string userAgent = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpRequestId get(const std::string& url, HttpCompletion done, HttpOptions options = {}) override;
    HttpResponse getBlocking(const std::string& url, HttpOptions options = {}) override;
    void cancel(HttpRequestId request) override;
    void poll() override;
    void awaitOutstanding() override;

    /// How many asynchronous requests are made and not yet delivered or
    /// cancelled.
    std::size_t outstanding() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
