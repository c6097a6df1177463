#include "server/http_server.h"

#include <httplib.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "server/log_line.h"
#include "server/socket_stream.h"

namespace service {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* JSON_TYPE = "application/json; charset=utf-8";
// After this many answers a connection is closed, so one client cannot
// keep a connection for ever.
constexpr int MAX_REQUESTS_PER_CONNECTION = 100;
// The largest request body read (no request of the game has one).
constexpr std::size_t MAX_BODY_BYTES = 64 * 1024;

// When the request being answered on this thread began, for its log line,
// and whether the connection must close after the answer: the request was
// one httplib could not read, or its body was left unread, so what follows
// on the connection cannot be trusted to be the next request.
thread_local Clock::time_point requestStart;
thread_local bool closeAfterAnswer = false;

std::string errorBody(const std::string& message) { return nlohmann::json{{"error", message}}.dump(); }

const char* messageOf(int status) {
    switch (status) {
        case 400: return "malformed request";
        case 404: return "not found";
        case 405: return "only GET is served";
        case 413: return "request body too large";
        case 414: return "request line too long";
        case 416: return "bad range";
        case 431: return "request head too large";
        default: return "request failed";
    }
}

const char* reasonOf(int status) {
    switch (status) {
        case 405: return "Method Not Allowed";
        case 414: return "URI Too Long";
        default: return "Request Header Fields Too Large";
    }
}

// httplib takes only these methods and answers any other word with 400;
// the service has always said 405 to them, as to every method but GET.
bool httplibKnowsMethod(const std::string& head) {
    static const char* const KNOWN[] = {"GET",     "HEAD",    "POST",  "PUT",   "DELETE",
                                        "CONNECT", "OPTIONS", "TRACE", "PATCH", "PRI"};
    const std::size_t space = head.find(' ');
    if (space == std::string::npos) return true;  // not a request line at all: httplib's 400
    const std::string method = head.substr(0, space);
    if (method.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ-_") != std::string::npos) return true;
    for (const char* known : KNOWN)
        if (method == known) return true;
    return false;
}

// One line however odd the request: printable ASCII, at most 300 characters.
std::string loggable(const std::string& text) {
    std::string out = text.substr(0, 300);
    for (char& c : out)
        if (c < 0x21 || c > 0x7e) c = '?';
    return out.empty() ? "-" : out;
}

void logRequest(const std::string& method, const std::string& target, int status) {
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - requestStart).count();
    char elapsed[32];
    std::snprintf(elapsed, sizeof elapsed, "%.1f", ms);
    printLine(loggable(method) + ' ' + loggable(target) + ' ' + std::to_string(status) + ' ' + elapsed + " ms");
}

// httplib reads CRLF line ends only; a head ended by bare LFs (which HTTP
// allows a server to take) gets CRs added. What follows the head is left alone.
void withCrlfHead(std::string& bytes) {
    const std::size_t end = headEnd(bytes);
    std::string head;
    for (std::size_t i = 0; i < end; ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) head += '\r';
        head += bytes[i];
    }
    if (head.size() != end) bytes.replace(0, end, head);
}

void jsonAnswer(httplib::Response& res, int status, const std::string& body) {
    res.status = status;
    res.set_content(body, JSON_TYPE);
}

}  // namespace

// httplib's request handling, driven one request at a time over our own
// connections.
class HttpServer::Router : public httplib::Server {
public:
    using httplib::Server::process_request;

    std::string allowOrigin;
    std::optional<std::string> webFolder;
};

HttpServer::HttpServer(Handler handler, HttpSettings settings)
    : router_(std::make_unique<Router>()),
      dispatcher_(settings.limits, [this](Connection& connection) { return serve(connection); }) {
    Router& r = *router_;
    r.allowOrigin = settings.allowOrigin;
    r.webFolder = settings.webFolder;
    // No request carries credentials, so any origin may read the answers.
    r.set_default_headers({{"Access-Control-Allow-Origin", settings.allowOrigin}});
    r.set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(settings.limits.idleTimeout).count());
    r.set_keep_alive_max_count(MAX_REQUESTS_PER_CONNECTION);
    r.set_payload_max_length(MAX_BODY_BYTES);
    r.set_file_extension_and_mimetype_mapping("wasm", "application/wasm");
    r.set_file_extension_and_mimetype_mapping("data", "application/octet-stream");

    r.Get(".*", [handler](const httplib::Request& req, httplib::Response& res) {
        if (req.method == "HEAD") return jsonAnswer(res, 405, errorBody(messageOf(405)));
        HttpAnswer answer = handler(req.target);
        jsonAnswer(res, answer.status, answer.body);
    });
    r.Options(".*", [](const httplib::Request& req, httplib::Response& res) {
        res.status = 204;
        res.set_header("Access-Control-Allow-Methods", "GET, HEAD, OPTIONS");
        const std::string asked = req.get_header_value("Access-Control-Request-Headers");
        if (!asked.empty()) res.set_header("Access-Control-Allow-Headers", asked);
        res.set_header("Access-Control-Max-Age", "86400");
    });
    // Other methods are refused before httplib reads a body, which it would
    // read to the end of the connection when no length is given.
    r.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        if (req.method == "GET" || req.method == "HEAD" || req.method == "OPTIONS")
            return httplib::Server::HandlerResponse::Unhandled;
        closeAfterAnswer = true;
        jsonAnswer(res, 405, errorBody(messageOf(405)));
        return httplib::Server::HandlerResponse::Handled;
    });
    // The service's own errors come with a body; one without is httplib's
    // answer to a request it could not read.
    r.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return;
        closeAfterAnswer = true;
        jsonAnswer(res, res.status, errorBody(messageOf(res.status)));
    });
    r.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr failure) {
        std::string what = "unknown";
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        jsonAnswer(res, 500, errorBody("internal error: " + what));
    });
    r.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        logRequest(req.method, req.target, res.status);
    });
}

HttpServer::~HttpServer() { stop(); }

bool HttpServer::listen(const std::string& address, int port, std::string& error) {
    if (router_->webFolder && !router_->set_mount_point("/", *router_->webFolder)) {
        error = "not a folder: " + *router_->webFolder;
        return false;
    }
    return dispatcher_.listen(address, port, error);
}

int HttpServer::port() const { return dispatcher_.port(); }

void HttpServer::start() { dispatcher_.start(); }

void HttpServer::stop() { dispatcher_.stop(); }

bool HttpServer::serve(Connection& c) {
    const ConnectionLimits& limits = dispatcher_.limits();
    while (true) {
        requestStart = Clock::now();
        if (!headComplete(c.buffered)) {
            // More than the head limit and still no end of the head.
            answerAndClose(c, c.buffered.find('\n') == std::string::npos ? 414 : 431, "(too long)");
            return false;
        }
        if (!httplibKnowsMethod(c.buffered)) {
            answerAndClose(c, 405, "-");
            return false;
        }
        withCrlfHead(c.buffered);
        SocketStream stream(c.fd, std::move(c.buffered), std::move(c.unsent), requestStart + limits.requestTimeout,
                            limits.ioTimeout);
        // A client that has closed its side gets "Connection: close" with
        // the answer to the last request it sent.
        const std::string& sent = stream.unread();
        const bool last =
            ++c.answered >= MAX_REQUESTS_PER_CONNECTION || (c.peerClosed && !headComplete(sent.substr(headEnd(sent))));
        bool clientClosing = false;
        closeAfterAnswer = false;
        const bool written = router_->process_request(stream, last, clientClosing, nullptr);
        c.buffered = stream.takeUnread();
        c.unsent = stream.takeUnsent();
        c.peerClosed = c.peerClosed || stream.peerClosed();
        if (!written || last || clientClosing || closeAfterAnswer) return false;
        // The next request waits until the client has taken this answer.
        if (!c.unsent.empty()) return true;
        if (!headComplete(c.buffered) && c.buffered.size() <= limits.maxHeadBytes) return true;
    }
}

void HttpServer::answerAndClose(Connection& c, int status, const std::string& target) {
    const std::string body = errorBody(messageOf(status));
    const std::string text = "HTTP/1.1 " + std::to_string(status) + " " + reasonOf(status) +
                             "\r\nAccess-Control-Allow-Origin: " + router_->allowOrigin +
                             "\r\nContent-Type: " + JSON_TYPE + "\r\nContent-Length: " + std::to_string(body.size()) +
                             "\r\nConnection: close\r\n\r\n" + body;
    SocketStream stream(c.fd, {}, std::move(c.unsent), requestStart, dispatcher_.limits().ioTimeout);
    stream.write(text.data(), text.size());
    c.unsent = stream.takeUnsent();
    logRequest(c.buffered.substr(0, std::min<std::size_t>(c.buffered.find(' '), 16)), target, status);
}

}  // namespace service
