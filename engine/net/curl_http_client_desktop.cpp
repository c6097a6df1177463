#include <map>
#include <optional>
#include <vector>

#include "engine/net/curl_http_client.h"
#include "engine/net/curl_library.h"
#include "engine/net/finished_requests.h"

namespace engine {

namespace {

// A zero timeout means "none" to libcurl, which must never happen here.
long positiveOr(long value, long fallback) { return value > 0 ? value : fallback; }

}  // namespace

// One easy handle with its body and error text; the buffers live as long as
// the handle, since libcurl writes into them until the transfer ends.
struct CurlExchange {
    const CurlLibrary& curl;
    CURL* easy = curl.easyInit();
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

    explicit CurlExchange(const CurlLibrary& library) : curl(library) {}
    CurlExchange(const CurlExchange&) = delete;
    CurlExchange& operator=(const CurlExchange&) = delete;
    ~CurlExchange() {
        if (easy) curl.easyCleanup(easy);
    }

    CURLcode configure(const std::string& url, const HttpOptions& options, const std::string& userAgent) {
        if (!easy) return CURLE_FAILED_INIT;
        const HttpOptions defaults;
        curl.easySetopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, appendToBody);
        curl.easySetopt(easy, CURLOPT_WRITEDATA, this);
        // An announced length beyond the cap fails before the body comes.
        curl.easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MAX_ANSWER_BYTES));
        curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl.easySetopt(easy, CURLOPT_MAXREDIRS, 5L);
        // A libcurl too old to take the protocol limits could follow a
        // redirect to a local file: no request goes out without them.
        if (curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK ||
            curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") != CURLE_OK)
            return CURLE_UNKNOWN_OPTION;
        if (!userAgent.empty()) curl.easySetopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
        curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                        positiveOr(options.connectTimeoutMs, defaults.connectTimeoutMs));
        curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, positiveOr(options.totalTimeoutMs, defaults.totalTimeoutMs));
        return curl.easySetopt(easy, CURLOPT_URL, url.c_str());
    }

    HttpResponse outcome(CURLcode result) {
        HttpResponse response;
        if (easy) curl.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        if (tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            body.clear();
            return answerTooLarge(response.status);
        }
        if (result == CURLE_OK) {
            response.body = std::move(body);
        } else {
            response.isError = true;
            response.errorMessage = errorText[0] ? errorText : curl.easyStrerror(result);
        }
        return response;
    }
};

struct CurlHttpClient::Impl {
    // A request waits as asked (url and options) until the next poll()
    // starts it; from then on its exchange carries it.
    struct Transfer {
        std::string url;
        HttpOptions options;
        HttpCompletion done;
        std::unique_ptr<CurlExchange> exchange;
        bool inMulti = false;
        std::optional<HttpResponse> outcome;  // set once finished, delivered by poll()
    };

    std::string userAgent;
    const CurlLibrary* curl = nullptr;
    CURLM* multi = nullptr;
    std::uint64_t lastId = 0;
    // Ordered by id, so finished requests are delivered in the order they were made.
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;

    // The library and the multi handle come with the first request started,
    // not with the client: a run makes its client before its first frame.
    bool ready() {
        if (!curl) curl = curlLibrary();
        if (curl && !multi) multi = curl->multiInit();
        return multi != nullptr;
    }

    void detach(Transfer& transfer) {
        if (transfer.inMulti) curl->multiRemoveHandle(multi, transfer.exchange->easy);
        transfer.inMulti = false;
    }

    void start(Transfer& transfer) {
        if (!ready()) {
            transfer.outcome = failedExchange(curl ? "cannot start a transfer" : curlLibraryError());
            return;
        }
        transfer.exchange = std::make_unique<CurlExchange>(*curl);
        CURLcode setup = transfer.exchange->configure(transfer.url, transfer.options, userAgent);
        if (setup == CURLE_OK) {
            curl->easySetopt(transfer.exchange->easy, CURLOPT_PRIVATE, &transfer);
            transfer.inMulti = curl->multiAddHandle(multi, transfer.exchange->easy) == CURLM_OK;
            if (!transfer.inMulti) setup = CURLE_FAILED_INIT;
        }
        // A request that cannot even start still reports through poll(), like any other.
        if (setup != CURLE_OK) transfer.outcome = transfer.exchange->outcome(setup);
    }

    void startWaiting() {
        for (auto& [id, transfer] : transfers)
            if (!transfer->exchange && !transfer->outcome) start(*transfer);
    }

    void collectFinished() {
        startWaiting();
        if (!multi) return;
        int running = 0;
        curl->multiPerform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl->multiInfoRead(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl->easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            const CURLcode result = message->data.result;
            detach(*transfer);
            transfer->outcome = transfer->exchange->outcome(result);
        }
    }
};

CurlHttpClient::CurlHttpClient(std::string userAgent) : impl_(std::make_unique<Impl>()) {
    impl_->userAgent = std::move(userAgent);
}

CurlHttpClient::~CurlHttpClient() {
    for (auto& [id, transfer] : impl_->transfers) impl_->detach(*transfer);
    impl_->transfers.clear();
    if (impl_->multi) impl_->curl->multiCleanup(impl_->multi);
}

HttpRequestId CurlHttpClient::get(const std::string& url, HttpCompletion done, HttpOptions options) {
    auto transfer = std::make_unique<Impl::Transfer>();
    transfer->url = url;
    transfer->options = options;
    transfer->done = std::move(done);
    const HttpRequestId id{++impl_->lastId};
    impl_->transfers.emplace(id.value, std::move(transfer));
    return id;
}

HttpResponse CurlHttpClient::getBlocking(const std::string& url, HttpOptions options) {
    const CurlLibrary* curl = curlLibrary();
    if (!curl) return failedExchange(curlLibraryError());
    CurlExchange exchange(*curl);
    CURLcode result = exchange.configure(url, options, impl_->userAgent);
    if (result == CURLE_OK) result = curl->easyPerform(exchange.easy);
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
        impl_->curl->multiPoll(impl_->multi, nullptr, 0, POLL_MS, nullptr);
    }
}

std::size_t CurlHttpClient::outstanding() const { return impl_->transfers.size(); }

std::unique_ptr<HttpClient> makeHttpClient(const std::string& userAgent) {
    return std::make_unique<CurlHttpClient>(userAgent);
}

}  // namespace engine
