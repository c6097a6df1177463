#include "server/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <nlohmann/json.hpp>

#include "server/byte_range.h"
#include "server/log_line.h"
#include "server/url_text.h"

namespace service {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* JSON_TYPE = "application/json; charset=utf-8";
constexpr const char* ALLOWED_METHODS = "GET, HEAD, OPTIONS";
// The largest request body read and dropped (no request of the game has one).
constexpr std::size_t MAX_BODY_BYTES = 64 * 1024;
// A request line, or a line and its headers together, longer than this is
// refused; the library's buffer for a connection holds a head four times
// as long, and refuses longer ones itself.
constexpr std::size_t MAX_HEAD_BYTES = 16 * 1024;
constexpr std::size_t CONNECTION_MEMORY = 64 * 1024;
// A connection that sends nothing for this long is closed.
constexpr unsigned IDLE_TIMEOUT_S = 10;
// How long a request waits for its turn at the handler before a 503.
constexpr auto TURN_WAIT = std::chrono::milliseconds(5000);

std::string errorBody(const std::string& message) { return nlohmann::json{{"error", message}}.dump(); }

MHD_Response* jsonResponse(const std::string& body) {
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
    MHD_add_response_header(response, "Content-Type", JSON_TYPE);
    return response;
}

// One line however odd the request: printable ASCII, at most 300 characters.
std::string loggable(const std::string& text) {
    std::string out = text.substr(0, 300);
    for (char& c : out)
        if (c < 0x21 || c > 0x7e) c = '?';
    return out.empty() ? "-" : out;
}

std::size_t headBytes(MHD_Connection* connection) {
    std::size_t total = 0;
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void* sum, MHD_ValueKind, const char* key, const char* value) {
            *static_cast<std::size_t*>(sum) += std::strlen(key) + (value ? std::strlen(value) : 0) + 4;
            return MHD_YES;
        },
        &total);
    return total;
}

std::string header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

// Whether `path` is one of `paths`: equal to one, or under one ending in "/".
bool isAmong(const std::string& path, const std::vector<std::string>& paths) {
    return std::any_of(paths.begin(), paths.end(),
                       [&](const std::string& p) { return p.ends_with('/') ? path.starts_with(p) : path == p; });
}

void logError(void*, const char* format, va_list args) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    std::string line = std::string("http: ") + text;
    while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
    printLine(line);
}

}  // namespace

struct HttpServer::Request {
    /// The target without its query, as sent.
    std::string path() const { return target.substr(0, target.find('?')); }

    Clock::time_point start = Clock::now();
    std::string target;  ///< as sent, escapes and all
    std::string method;
    bool begun = false;
    bool refused = false;  ///< answered from its head; its body is not read
    std::size_t bodyBytes = 0;
    int status = 0;  ///< as sent, for the log
};

HttpServer::HttpServer(Handler handler, HttpSettings settings)
    : handler_(std::move(handler)),
      settings_(std::move(settings)),
      limit_(connectionsThatFit(settings_.maxConnections)) {}

HttpServer::~HttpServer() {
    stop();
    if (listener_ >= 0) ::close(listener_);
}

bool HttpServer::listen(const std::string& address, int port, std::string& error) {
    if (settings_.webFolder && !(files_ = StaticFiles::open(*settings_.webFolder, error))) return false;
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1) {
        error = "not an IPv4 address: " + address;
        return false;
    }
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    if (listener_ >= 0) ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 ||
        ::listen(listener_, SOMAXCONN) != 0) {
        error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + std::strerror(errno);
        return false;
    }
    socklen_t length = sizeof where;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&where), &length);
    port_ = ntohs(where.sin_port);
    return true;
}

bool HttpServer::start(std::string& error) {
    // The library's own limit leaves room above ours: each newcomer is let
    // in, and ours shuts another to make room for it.
    const unsigned libraryLimit = unsigned(limit_.most() + limit_.most() / 2 + 64);
    daemon_ = MHD_start_daemon(MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_THREAD_PER_CONNECTION | MHD_USE_POLL |
                                   MHD_USE_ITC | MHD_USE_ERROR_LOG,
                               0, nullptr, nullptr, &HttpServer::onRequest, this, MHD_OPTION_EXTERNAL_LOGGER, &logError,
                               nullptr, MHD_OPTION_LISTEN_SOCKET, listener_, MHD_OPTION_CONNECTION_LIMIT, libraryLimit,
                               MHD_OPTION_CONNECTION_TIMEOUT, IDLE_TIMEOUT_S, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
                               CONNECTION_MEMORY, MHD_OPTION_URI_LOG_CALLBACK, &HttpServer::requestArrived, this,
                               MHD_OPTION_NOTIFY_COMPLETED, &HttpServer::requestDone, this,
                               MHD_OPTION_NOTIFY_CONNECTION, &HttpServer::connectionChanged, this, MHD_OPTION_END);
    if (!daemon_) {
        error = "cannot start the HTTP server";
        return false;
    }
    listener_ = -1;  // the library's now
    return true;
}

void HttpServer::stop() {
    if (!daemon_) return;
    // No new connections; the requests in hand are answered, then every
    // connection is closed.
    const MHD_socket listener = MHD_quiesce_daemon(daemon_);
    MHD_stop_daemon(daemon_);
    daemon_ = nullptr;
    if (listener != MHD_INVALID_SOCKET) ::close(listener);
}

void* HttpServer::requestArrived(void*, const char* uri, MHD_Connection*) {
    auto* request = new Request;
    request->target = uri ? uri : "";
    return request;
}

void HttpServer::connectionChanged(void* self, MHD_Connection* connection, void** socketContext,
                                   MHD_ConnectionNotificationCode what) {
    auto& server = *static_cast<HttpServer*>(self);
    if (what == MHD_CONNECTION_NOTIFY_STARTED) {
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        *socketContext = new ConnectionLimit::Handle(server.limit_.opened(info->connect_fd));
    } else if (auto* handle = static_cast<ConnectionLimit::Handle*>(*socketContext)) {
        server.limit_.closed(*handle);
        delete handle;
        *socketContext = nullptr;
    }
}

void HttpServer::requestDone(void* self, MHD_Connection* connection, void** context, MHD_RequestTerminationCode) {
    auto* request = static_cast<Request*>(*context);
    if (!request) return;
    if (request->status != 0) {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - request->start).count();
        char elapsed[32];
        std::snprintf(elapsed, sizeof elapsed, "%.1f", ms);
        printLine(loggable(request->method) + ' ' + loggable(request->target) + ' ' + std::to_string(request->status) +
                  ' ' + elapsed + " ms");
    }
    if (request->begun) {
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        if (info && info->socket_context)
            static_cast<HttpServer*>(self)->limit_.requestEnded(
                *static_cast<ConnectionLimit::Handle*>(info->socket_context));
    }
    delete request;
    *context = nullptr;
}

MHD_Result HttpServer::onRequest(void* self, MHD_Connection* connection, const char*, const char* method, const char*,
                                 const char*, std::size_t* uploadSize, void** context) {
    auto& server = *static_cast<HttpServer*>(self);
    if (!*context) *context = requestArrived(self, "", connection);
    Request& request = *static_cast<Request*>(*context);
    if (!request.begun) {
        request.begun = true;
        request.method = method;
        return server.begin(connection, request);
    }
    if (*uploadSize > 0) {
        // A body nothing here reads: taken off the connection and dropped,
        // so it can never be read as a request of its own.
        request.bodyBytes += *uploadSize;
        *uploadSize = 0;
        if (request.bodyBytes > MAX_BODY_BYTES && request.status == 0) {
            request.refused = true;
            return server.sendJson(connection, request, 413, errorBody("request body too large"));
        }
        return MHD_YES;
    }
    if (request.refused) return MHD_YES;
    return server.answer(connection, request);
}

MHD_Result HttpServer::begin(MHD_Connection* connection, Request& request) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    if (info && info->socket_context) limit_.requestBegun(*static_cast<ConnectionLimit::Handle*>(info->socket_context));
    int refusal = 0;
    std::string why;
    if (request.target.size() > MAX_HEAD_BYTES) {
        refusal = 414;
        why = "request line too long";
    } else if (request.target.size() + headBytes(connection) > MAX_HEAD_BYTES) {
        refusal = 431;
        why = "request head too large";
    } else if (request.method != "GET" && request.method != "HEAD" && request.method != "OPTIONS") {
        refusal = 405;
        why = "only GET, HEAD and OPTIONS are served";
    }
    if (refusal == 0) return MHD_YES;
    request.refused = true;
    return sendJson(connection, request, refusal, errorBody(why));
}

MHD_Result HttpServer::answer(MHD_Connection* connection, Request& request) {
    if (request.method == "OPTIONS") {
        MHD_Response* response = MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT);
        MHD_add_response_header(response, "Access-Control-Allow-Methods", ALLOWED_METHODS);
        const std::string asked = header(connection, "Access-Control-Request-Headers");
        if (!asked.empty()) MHD_add_response_header(response, "Access-Control-Allow-Headers", asked.c_str());
        MHD_add_response_header(response, "Access-Control-Max-Age", "86400");
        return send(connection, request, 204, response);
    }
    if (files_ && !isAmong(percentDecoded(request.path()).value_or(""), settings_.handlerPaths))
        if (const std::optional<MHD_Result> sent = answerFile(connection, request)) return *sent;
    // Past a few at once, more requests in the store only contend for it;
    // the health check never queues behind them.
    const bool queued = request.path() != settings_.unqueuedPath;
    if (queued && !handlerTurns_.enter(TURN_WAIT))
        return sendJson(connection, request, 503, errorBody("the service is busy"));
    const HttpAnswer reply = handler_(request.target);
    if (queued) handlerTurns_.leave();
    return sendJson(connection, request, reply.status, reply.body);
}

std::optional<MHD_Result> HttpServer::answerFile(MHD_Connection* connection, Request& request) {
    std::optional<StaticFile> file =
        files_->find(request.path(), acceptedEncodings(header(connection, "Accept-Encoding")));
    if (!file) return std::nullopt;
    MHD_Response* response;
    int status = 200;
    if (header(connection, "If-None-Match") == file->etag) {
        if (file->fd >= 0) ::close(file->fd);
        response = MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT);
        status = 304;
    } else if (file->gzipped) {
        // Offsets into a compressed answer would not be the file's: no ranges.
        auto* kept = new std::shared_ptr<const std::string>(file->gzipped);
        response = MHD_create_response_from_buffer_with_free_callback_cls(
            file->size, const_cast<char*>(file->gzipped->data()),
            [](void* cls) { delete static_cast<std::shared_ptr<const std::string>*>(cls); }, kept);
        if (response) MHD_add_response_header(response, "Accept-Ranges", "none");
    } else if (!file->encoding.empty()) {
        // A copy the build compressed: offsets into it would not be the file's either.
        response = MHD_create_response_from_fd64(file->size, file->fd);
        if (response)
            MHD_add_response_header(response, "Accept-Ranges", "none");
        else
            ::close(file->fd);
    } else {
        const std::string ifRange = header(connection, "If-Range");
        const AskedRange asked = ifRange.empty() || ifRange == file->etag
                                     ? askedRange(header(connection, "Range"), file->size)
                                     : AskedRange{};
        const std::string size = std::to_string(file->size);
        if (asked.kind == AskedRange::PastTheEnd) {
            ::close(file->fd);
            response = jsonResponse(errorBody("the range asked lies past the end of the file"));
            MHD_add_response_header(response, "Content-Range", ("bytes */" + size).c_str());
            return send(connection, request, 416, response);
        }
        if (asked.kind == AskedRange::Part) {
            response = MHD_create_response_from_fd_at_offset64(asked.length, file->fd, asked.first);
            status = 206;
            const std::string part = "bytes " + std::to_string(asked.first) + "-" +
                                     std::to_string(asked.first + asked.length - 1) + "/" + size;
            if (response) MHD_add_response_header(response, "Content-Range", part.c_str());
        } else {
            response = MHD_create_response_from_fd64(file->size, file->fd);
        }
        if (response) {
            MHD_add_response_header(response, "Accept-Ranges", "bytes");
        } else {
            ::close(file->fd);
        }
    }
    if (!response) return sendJson(connection, request, 500, errorBody("cannot send the file"));
    if (!file->encoding.empty()) MHD_add_response_header(response, "Content-Encoding", file->encoding.c_str());
    MHD_add_response_header(response, "Content-Type", file->type.c_str());
    MHD_add_response_header(response, "ETag", file->etag.c_str());
    MHD_add_response_header(response, "Cache-Control", file->cacheControl.c_str());
    if (file->compressible) MHD_add_response_header(response, "Vary", "Accept-Encoding");
    return send(connection, request, status, response);
}

MHD_Result HttpServer::sendJson(MHD_Connection* connection, Request& request, int status, const std::string& body) {
    MHD_Response* response = jsonResponse(body);
    if (status == 405) MHD_add_response_header(response, "Allow", ALLOWED_METHODS);
    return send(connection, request, status, response);
}

MHD_Result HttpServer::send(MHD_Connection* connection, Request& request, int status, MHD_Response* response) {
    // No request carries credentials, so any origin may read the answers.
    MHD_add_response_header(response, "Access-Control-Allow-Origin", settings_.allowOrigin.c_str());
    request.status = status;
    const MHD_Result queued = MHD_queue_response(connection, unsigned(status), response);
    MHD_destroy_response(response);
    return queued;
}

}  // namespace service
