#include <curl/curl.h>

#include <map>
#include <optional>
#include <vector>

#include "engine/net/curl_http_client.h"
#include "engine/net/finished_requests.h"

namespace engine {

namespace {

void ensureCurlInitialised() {
    static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)once;
}

// A zero timeout means "none" to libcurl, which must never happen here.
long positiveOr(long value, long fallback) { return value > 0 ? value : fallback; }

}  // namespace

// One easy handle with its body and error text; the buffers live as long as
// the handle, since libcurl writes into them until the transfer ends.
struct CurlExchange {
    CURL* easy = curl_easy_init();
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // Stops the transfer (by taking nothing) once the body would pass the cap.
    static std::size_t appendToBody(char* data, std::size_t size, std::size_t count, void* self) {
        CurlExchange& exchange = *static_cast<CurlExchange*>(self);
        const std::size_t bytes = size * count;
        if (bytes > MAX_ANSWER_BYTES - exchange.body.size()) {
            exchange.tooLarge = true;
            return 0;
        }
        exchange.body.append(data, bytes);
        return bytes;
    }

    CurlExchange() = default;
    CurlExchange(const CurlExchange&) = delete;
    CurlExchange& operator=(const CurlExchange&) = delete;
    ~CurlExchange() {
        if (easy) curl_easy_cleanup(easy);
    }

    CURLcode configure(const std::string& url, const HttpOptions& options) {
        if (!easy) return CURLE_FAILED_INIT;
        const HttpOptions defaults;
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // An announced length beyond the cap fails before the body comes.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MAX_ANSWER_BYTES));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "fruitbears");
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         positiveOr(options.connectTimeoutMs, defaults.connectTimeoutMs));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, positiveOr(options.totalTimeoutMs, defaults.totalTimeoutMs));
        return curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    }

    HttpResponse outcome(CURLcode result) {
        HttpResponse response;
        if (easy) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        if (tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            body.clear();
            return answerTooLarge(response.status);
        }
        if (result == CURLE_OK) {
            response.body = std::move(body);
        } else {
            response.isError = true;
            response.errorMessage = errorText[0] ? errorText : curl_easy_strerror(result);
        }
        return response;
    }
};

struct CurlHttpClient::Impl {
    struct Transfer {
        CurlExchange exchange;
        HttpCompletion done;
        bool inMulti = false;
        std::optional<HttpResponse> outcome;  // set once finished, delivered by poll()
    };

    CURLM* multi = curl_multi_init();
    std::uint64_t lastId = 0;
    // Ordered by id, so finished requests are delivered in the order they were made.
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;

    void detach(Transfer& transfer) {
        if (transfer.inMulti) curl_multi_remove_handle(multi, transfer.exchange.easy);
        transfer.inMulti = false;
    }

    void collectFinished() {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            const CURLcode result = message->data.result;
            detach(*transfer);
            transfer->outcome = transfer->exchange.outcome(result);
        }
    }
};

CurlHttpClient::CurlHttpClient() : impl_(std::make_unique<Impl>()) { ensureCurlInitialised(); }

CurlHttpClient::~CurlHttpClient() {
    for (auto& [id, transfer] : impl_->transfers) impl_->detach(*transfer);
    impl_->transfers.clear();
    curl_multi_cleanup(impl_->multi);
}

HttpRequestId CurlHttpClient::get(const std::string& url, HttpCompletion done, HttpOptions options) {
    auto transfer = std::make_unique<Impl::Transfer>();
    transfer->done = std::move(done);
    CURLcode setup = transfer->exchange.configure(url, options);
    if (setup == CURLE_OK) {
        curl_easy_setopt(transfer->exchange.easy, CURLOPT_PRIVATE, transfer.get());
        transfer->inMulti = curl_multi_add_handle(impl_->multi, transfer->exchange.easy) == CURLM_OK;
        if (!transfer->inMulti) setup = CURLE_FAILED_INIT;
    }
    // A request that cannot even start still reports through poll(), like any other.
    if (setup != CURLE_OK) transfer->outcome = transfer->exchange.outcome(setup);
    const HttpRequestId id{++impl_->lastId};
    impl_->transfers.emplace(id.value, std::move(transfer));
    return id;
}

HttpResponse CurlHttpClient::getBlocking(const std::string& url, HttpOptions options) {
    CurlExchange exchange;
    CURLcode result = exchange.configure(url, options);
    if (result == CURLE_OK) result = curl_easy_perform(exchange.easy);
    return exchange.outcome(result);
}

void CurlHttpClient::cancel(HttpRequestId request) {
    auto found = impl_->transfers.find(request.value);
    if (found == impl_->transfers.end()) return;
    impl_->detach(*found->second);
    impl_->transfers.erase(found);
}

void CurlHttpClient::poll() {
    if (impl_->transfers.empty()) return;
    impl_->collectFinished();
    deliverFinished(impl_->transfers);
}

void CurlHttpClient::awaitOutstanding() {
    constexpr int POLL_MS = 100;
    // Every transfer has its own total timeout, so this ends.
    for (;;) {
        impl_->collectFinished();
        bool waiting = false;
        for (const auto& [id, transfer] : impl_->transfers) waiting = waiting || !transfer->outcome;
        if (!waiting) return;
        curl_multi_poll(impl_->multi, nullptr, 0, POLL_MS, nullptr);
    }
}

std::size_t CurlHttpClient::outstanding() const { return impl_->transfers.size(); }

std::unique_ptr<HttpClient> makeHttpClient() { return std::make_unique<CurlHttpClient>(); }

}  // namespace engine
