#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/net/http_client.h"
#include "lib/pemlo/net/service_platform.h"
#include "lib/pemlo/net/service_settings.h"

namespace lib::pemlo {

/// Receives the outcome of a request: for asynchronous ones the HTTP
/// completion as it came; for blocking ones `isError` follows the blocking
/// rule (a failed exchange or an HTML page) and `body` is the answer.
using RequestCompletion = std::function<void(const engine::HttpResponse&)>;

/// Builds and sends every request to the maker's service. A static class:
/// never made. Every value put into a URL is percent-escaped, so plain
/// identifiers come out unchanged. Completions never run after unload().
class PemloCGIRequest {
public:
    PemloCGIRequest() = delete;

    /// Binds the class to the platform and the settings and fixes the device
    /// suffix. The pieces must outlive unload().
    static void load(const ServicePlatform& platform, const ServiceSettings& settings);
    /// Forgets the binding, drops every outstanding completion and turns
    /// testMode and debugPrint off again.
    static void unload();
    /// The settings given to load() (empty ones before).
    static const ServiceSettings& settings();

    /// True sends every request but the hash-seed one to the staging host.
    static bool testMode();
    static void setTestMode(bool on);
    /// True prints each URL before it is sent.
    static bool debugPrint();
    static void setDebugPrint(bool on);
    /// "?model=MODEL&locale=LANGUAGE", both escaped, fixed at load().
    static const std::string& deviceSuffix();

    /// "/api/init/" + scrambled device id + "/" + app id + suffix, asynchronous.
    static void newQIDRequest(const std::string& deviceID, const nlohmann::json& appID, RequestCompletion completion);
    /// "/api/init/" + q + suffix, asynchronous.
    static void qDataRequest(std::int64_t q, RequestCompletion completion);
    /// "/api/adclick?q=" + q + "&notifyid=" + notice id, asynchronous.
    static void notifyMsgClickedRequest(std::int64_t q, std::int64_t noticeID, RequestCompletion completion);
    /// "/api/utils/get_hash_seed/" + q, always on the service host, asynchronous.
    static void getHashSeedRequest(std::int64_t q, RequestCompletion completion);
    /// "/api/register?q=" + q + "&email=" + address, asynchronous.
    static void registerRequest(std::int64_t q, const std::string& email, RequestCompletion completion);
    /// "/api/ads/?key=" + key + "&l=" + language (+ "&code=utf8" when the
    /// flag is set, i.e. neither null nor false), asynchronous.
    static void adsRequest(const nlohmann::json& key, const std::string& language, RequestCompletion completion,
                           const nlohmann::json& utf8);
    /// "/" + path, then "?" and the table's entries as key=value joined with
    /// "&" when it has any; blocking when asked, otherwise asynchronous.
    static void customPemloRequest(const std::string& path, const nlohmann::json& parameters,
                                   RequestCompletion completion, bool blocking = false);
    /// A blocking GET of `url` as given.
    static void customRequest(const std::string& url, RequestCompletion completion);

    /// Sends the analytics ping of `event` for the user `uid` to the
    /// analytics host (never the staging host) and ignores the answer.
    static void analyticsPing(const std::string& event, std::int64_t uid);
};

/// The blocking rule: an exchange that failed, or an answer beginning with
/// "<" (a server's error page), is an error; any other text is not.
bool isBlockingError(const engine::HttpResponse& response);

}  // namespace lib::pemlo
