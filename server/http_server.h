#pragma once

#include <sys/socket.h>
// Needs the socket types first.
#include <microhttpd.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/connection_limit.h"
#include "server/static_files.h"
#include "server/turn_queue.h"

namespace service {

/// An answer as the HTTP layer sends it.
struct HttpAnswer {
    int status = 200;
    std::string body;  ///< JSON text
};

/// How the HTTP side is set up.
struct HttpSettings {
    std::string allowOrigin = "*";         ///< the Access-Control-Allow-Origin of every answer
    std::optional<std::string> webFolder;  ///< static files served from the same origin
    std::size_t maxConnections = 1024;     ///< lowered to fit the descriptor limit
    std::string unqueuedPath = "/health";  ///< handled at once, never waiting its turn
    /// Paths the handler alone answers, never looked for in the web folder
    /// (as the nginx recipe routes them): a prefix ending in "/", or a whole path.
    std::vector<std::string> handlerPaths = {"/api/", "/cgi-bin/", "/health"};
};

/// How many requests are in the handler at once at most; the others wait
/// their turn in the order they came (at most 5 s, then 503).
inline constexpr int HANDLER_TURNS = 16;

/// The HTTP/1.1 server. Connections, framing (lengths, chunked bodies,
/// pipelining) and timeouts are libmicrohttpd's, a thread for each
/// connection (so a request waiting on a slow store holds up no other
/// connection, and no file); what is ours is the routing: GET and HEAD of a
/// file of the web folder (outside the handler's paths) are answered with
/// it, other GETs and HEADs by the handler (HANDLER_TURNS at a time),
/// OPTIONS gets the cross-origin preflight answer, any other method a 405.
/// Logs one line per request: method, target, status, milliseconds.
class HttpServer {
public:
    /// Called, on several threads at once, with the target of every GET
    /// that is not a file ("/api/x?a=1").
    using Handler = std::function<HttpAnswer(const std::string& target)>;

    HttpServer(Handler handler, HttpSettings settings);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Binds to `address` (an IPv4 address) and `port` (0: any free port).
    /// False with `error` when that fails.
    bool listen(const std::string& address, int port, std::string& error);
    /// The port listened on.
    int port() const { return port_; }

    /// Serves on threads of its own until stop(); false with `error` when
    /// the server cannot start.
    bool start(std::string& error);
    /// Stops taking connections, answers the requests in hand and stops.
    void stop();

private:
    struct Request;
    static void* requestArrived(void* self, const char* uri, MHD_Connection* connection);
    static MHD_Result onRequest(void* self, MHD_Connection* connection, const char* url, const char* method,
                                const char* version, const char* upload, std::size_t* uploadSize, void** context);
    static void requestDone(void* self, MHD_Connection* connection, void** context, MHD_RequestTerminationCode why);
    static void connectionChanged(void* self, MHD_Connection* connection, void** socketContext,
                                  MHD_ConnectionNotificationCode what);

    /// The request's first look, once its head is all there: refused at
    /// once when it cannot be served, before any body is read.
    MHD_Result begin(MHD_Connection* connection, Request& request);
    MHD_Result answer(MHD_Connection* connection, Request& request);
    /// The file of the web folder the request names, sent; nothing when there is none.
    std::optional<MHD_Result> answerFile(MHD_Connection* connection, Request& request);
    MHD_Result send(MHD_Connection* connection, Request& request, int status, MHD_Response* response);
    MHD_Result sendJson(MHD_Connection* connection, Request& request, int status, const std::string& body);

    Handler handler_;
    HttpSettings settings_;
    std::unique_ptr<StaticFiles> files_;
    ConnectionLimit limit_;
    TurnQueue handlerTurns_{HANDLER_TURNS};
    int listener_ = -1;
    int port_ = 0;
    MHD_Daemon* daemon_ = nullptr;
};

}  // namespace service
