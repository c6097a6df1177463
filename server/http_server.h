#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/connection_dispatcher.h"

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
    ConnectionLimits limits;
};

/// The HTTP/1.1 server: requests are parsed, routed and answered by
/// cpp-httplib, connections are kept by a ConnectionDispatcher. GET and HEAD
/// go to the handler (after a file of the web folder, when one matches),
/// OPTIONS gets the cross-origin preflight answer, any other method a 405.
/// Logs one line per request to stdout: method, target, status, milliseconds.
class HttpServer {
public:
    /// Called, on several threads at once, with the target of every GET
    /// ("/api/x?a=1").
    using Handler = std::function<HttpAnswer(const std::string& target)>;

    HttpServer(Handler handler, HttpSettings settings);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Binds to `address` (an IPv4 address) and `port` (0: any free port).
    /// False with `error` when that fails.
    bool listen(const std::string& address, int port, std::string& error);
    /// The port listened on.
    int port() const;

    /// Serves on threads of its own until stop().
    void start();
    void stop();

private:
    class Router;
    /// Answers the requests buffered on `connection`; true to keep it open.
    bool serve(Connection& connection);
    /// Sends `status` with its JSON error and closes, for requests httplib
    /// is not given.
    void answerAndClose(Connection& connection, int status, const std::string& target);

    std::unique_ptr<Router> router_;
    ConnectionDispatcher dispatcher_;
};

}  // namespace service
