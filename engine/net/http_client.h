#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// The longest answer body any client hands on, in bytes. A longer answer
/// fails the exchange (see answerTooLarge), so no server can flood the game.
constexpr std::size_t MAX_ANSWER_BYTES = 1 << 20;

/// What a GET brought back. `isError` means the exchange itself failed (no
/// connection, timeout, bad URL, an answer beyond MAX_ANSWER_BYTES); an HTTP
/// error status such as 404 is not an error here, it comes with `isError`
/// false and its status and body.
struct HttpResponse {
    bool isError = false;
    long status = 0;           ///< HTTP status, 0 when no answer came
    std::string body;          ///< the response text
    std::string errorMessage;  ///< why the exchange failed, empty otherwise
    bool tooLarge = false;     ///< the exchange failed because the answer was too long
};

/// A failed exchange with no answer, saying why.
HttpResponse failedExchange(std::string why);

/// The failed exchange every client reports for an answer longer than
/// MAX_ANSWER_BYTES: `isError` and `tooLarge`, no body.
HttpResponse answerTooLarge(long status);

/// True for an exchange that worked and was answered "200 OK", the one
/// answer a caller may take as the server's success.
bool answeredOk(const HttpResponse& response);

/// Limits for one request, in milliseconds, so that nothing waits for ever.
/// A limit of 0 or less is taken as the default, never as "no limit".
struct HttpOptions {
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 30'000;
};

/// Names one asynchronous request, for cancelling it. 0 names none.
struct HttpRequestId {
    std::uint64_t value = 0;
    bool operator==(const HttpRequestId&) const = default;
};

using HttpCompletion = std::function<void(const HttpResponse&)>;

/// HTTP GET as the game sees it. Completions of asynchronous requests are
/// delivered only from poll(), which the frame loop calls once a frame, so
/// they arrive on the event thread between other events. Every client holds
/// at most MAX_ANSWER_BYTES of an answer and fails a longer one.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Starts a GET of `url` and returns at once. `done` is called exactly
    /// once from a later poll(), unless the request is cancelled or the
    /// client destroyed first. `done` may start or cancel requests.
    virtual HttpRequestId get(const std::string& url, HttpCompletion done, HttpOptions options = {}) = 0;

    /// Performs a GET on the spot and returns its outcome; the only call that
    /// waits, at most for the total timeout. No completion runs meanwhile.
    virtual HttpResponse getBlocking(const std::string& url, HttpOptions options = {}) = 0;

    /// Drops an outstanding request: its completion never runs, even when its
    /// answer already arrived in the same poll(). Unknown ids are ignored.
    virtual void cancel(HttpRequestId request) = 0;

    /// Advances the transfers and runs the completions of finished requests.
    /// Never waits.
    virtual void poll() = 0;

    /// Waits, in real time, until every request started so far has its
    /// outcome (an answer, a failure or its timeout); no completion runs, the
    /// next poll() delivers them. For runs whose clock must not outrun the
    /// network (scripts): an answer then comes in the frame after its request
    /// on a fast machine and a slow one alike.
    virtual void awaitOutstanding() = 0;
};

/// The platform's client: libcurl on the desktop, the browser's fetch on the web.
std::unique_ptr<HttpClient> makeHttpClient(const std::string& userAgent);

}  // namespace engine
