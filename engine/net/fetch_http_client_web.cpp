// HTTP in the browser through emscripten's fetch: the browser calls back
// between frames, and the outcomes wait for the next poll(), as libcurl's do.
#include <emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

#include "engine/net/finished_requests.h"
#include "engine/net/http_client.h"

namespace engine {

namespace {

// A zero timeout means "none" to the browser, which must never happen here.
long positiveOr(long value, long fallback) { return value > 0 ? value : fallback; }

class FetchHttpClient final : public HttpClient {
public:
    FetchHttpClient() = default;
    FetchHttpClient(const FetchHttpClient&) = delete;
    FetchHttpClient& operator=(const FetchHttpClient&) = delete;
    ~FetchHttpClient() override {
        for (auto& [id, transfer] : transfers_) close(*transfer);
    }

    HttpRequestId get(const std::string& url, HttpCompletion done, HttpOptions options) override {
        auto transfer = std::make_unique<Transfer>();
        transfer->done = std::move(done);
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        // The browser has no separate connect limit: the whole exchange gets the longer of the two.
        const HttpOptions defaults;
        attr.timeoutMSecs = unsigned(std::max(positiveOr(options.connectTimeoutMs, defaults.connectTimeoutMs),
                                              positiveOr(options.totalTimeoutMs, defaults.totalTimeoutMs)));
        attr.userData = transfer.get();
        attr.onsuccess = finished;
        attr.onerror = finished;
        attr.onprogress = progressed;
        transfer->fetch = emscripten_fetch(&attr, url.c_str());
        if (!transfer->fetch) transfer->outcome = failedExchange("the request could not be started");
        const HttpRequestId id{++lastId_};
        transfers_.emplace(id.value, std::move(transfer));
        return id;
    }

    HttpResponse getBlocking(const std::string&, HttpOptions) override {
        // A page may not wait on the network: the browser would freeze.
        return failedExchange("a page cannot wait for an answer; only asynchronous requests work in the browser");
    }

    void cancel(HttpRequestId request) override {
        auto found = transfers_.find(request.value);
        if (found == transfers_.end()) return;
        close(*found->second);
        transfers_.erase(found);
    }

    void poll() override { deliverFinished(transfers_); }

    // The browser delivers answers only while the page's code is not
    // running, so the wait hands the page back to it (the build unwinds the
    // script's frame and resumes it here) until every request has an outcome.
    void awaitOutstanding() override {
        constexpr int POLL_MS = 10;
        auto waiting = [this] {
            return std::any_of(transfers_.begin(), transfers_.end(),
                               [](const auto& entry) { return !entry.second->outcome; });
        };
        while (waiting()) emscripten_sleep(POLL_MS);
    }

private:
    struct Transfer {
        emscripten_fetch_t* fetch = nullptr;
        HttpCompletion done;
        std::optional<HttpResponse> outcome;  // set once finished, delivered by poll()
        bool closing = false;
    };

    // Closing a fetch that is under way reports it as failed at once; that
    // report is ours, not an outcome.
    static void close(Transfer& transfer) {
        if (!transfer.fetch) return;
        transfer.closing = true;
        emscripten_fetch_close(transfer.fetch);
        transfer.fetch = nullptr;
    }

    static void finished(emscripten_fetch_t* fetch) {
        auto* transfer = static_cast<Transfer*>(fetch->userData);
        if (transfer->closing || transfer->outcome) return;
        HttpResponse response;
        response.status = fetch->status;
        if (fetch->numBytes > MAX_ANSWER_BYTES) {
            response = answerTooLarge(fetch->status);
        } else if (fetch->status == 0) {
            // No answer at all: refused, unreachable, timed out, or barred by the browser (CORS).
            response = failedExchange(std::string("no answer from the server") +
                                      (fetch->statusText[0] ? std::string(": ") + fetch->statusText : std::string()));
        } else if (fetch->data) {
            // An HTTP error status is an answer like any other, body and all.
            response.body.assign(fetch->data, std::size_t(fetch->numBytes));
        }
        transfer->outcome = std::move(response);
        close(*transfer);
    }

    // An answer that grows past the cap is stopped where it stands.
    static void progressed(emscripten_fetch_t* fetch) {
        auto* transfer = static_cast<Transfer*>(fetch->userData);
        if (transfer->closing || transfer->outcome) return;
        if (fetch->dataOffset + fetch->numBytes > MAX_ANSWER_BYTES || fetch->totalBytes > MAX_ANSWER_BYTES) {
            transfer->outcome = answerTooLarge(fetch->status);
            close(*transfer);
        }
    }

    std::uint64_t lastId_ = 0;
    // Ordered by id, so finished requests are delivered in the order they were made.
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace

// The browser names itself in every request; a page cannot.
std::unique_ptr<HttpClient> makeHttpClient(const std::string&) { return std::make_unique<FetchHttpClient>(); }

}  // namespace engine
