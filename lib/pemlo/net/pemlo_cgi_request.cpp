/*
 * Turns calls into GET requests through one process-wide binding, which load creates and unload
 * clears. A request checks its arguments and then the binding; if a check fails, it prints a line
 * and returns without running the completion. Otherwise it builds a URL and passes it to sendAsync
 * or sendBlocking. The asynchronous way ties the completion to the current binding generation,
 * while the blocking way runs it before returning. The shared state has no lock, so calls and
 * completions must stay on one thread.
 */
#include "lib/pemlo/net/pemlo_cgi_request.h"

#include <map>

#include "engine/core/log.h"
#include "engine/net/url_escape.h"
#include "lib/pemlo/net/detected_language.h"
#include "lib/pemlo/net/device_id_encoder.h"
#include "lib/tools/class_lines.h"
#include "lib/tools/json_mngr.h"
#include "lib/tools/whole_number.h"

namespace lib::pemlo {

namespace {

struct Binding {
    ServicePlatform platform;
    ServiceSettings settings;
    std::string suffix;
};

// Empty means not loaded. The helpers below dereference it unchecked, so a public method must pass
// isBound before it calls them.
std::optional<Binding> binding;
bool testModeOn = false;
bool debugPrintOn = false;
// Bumped by load and unload, so completions of an earlier binding are dropped.
std::uint64_t bindingGeneration = 0;

const std::string& cgiRequestLabel() {
    static const std::string text = lines::classText("PemloCGIRequest", "PemloCGIRequest");
    return text;
}

// A required completion that is empty counts as not given.
bool hasCompletion(const RequestCompletion& completion, const char* operation, int required) {
    if (completion) return true;
    // Reports one argument fewer than required: qDataRequest without a completion prints "expect:
    // 2, got: 1".
    lines::argumentCount(operation, required, required - 1, cgiRequestLabel());
    return false;
}

bool isBound(const char* operation) {
    if (binding) return true;
    lines::operationFailed(operation, cgiRequestLabel(), "The service client is not loaded.");
    return false;
}

// An unchecked value as it stands in a URL: numbers as whole decimals, the
// rest as text, everything escaped.
std::string queryValue(const nlohmann::json& value) {
    // The dump of an integer is digits with at most a minus sign, so it needs no escaping.
    if (value.is_number_integer()) return value.dump();
    if (value.is_number()) return std::to_string(lib::toWholeNumber(value.get<double>()));
    if (value.is_string()) return engine::escapeUrl(value.get<std::string>());
    // Booleans, nulls and nested tables go out as their JSON text, so a null parameter becomes
    // "null" instead of being left out.
    return engine::escapeUrl(value.dump());
}

std::string requestHost() { return testModeOn ? binding->settings.stagingHost : binding->settings.serviceHost; }

engine::HttpResponse notConfigured() { return engine::failedExchange("the service host is not configured"); }

// Sends GET SCHEME://HOST/PATH; an unconfigured host fails from the next frame,
// as a request that cannot connect would.
void sendAsync(const std::string& host, const std::string& path, RequestCompletion completion) {
    const std::uint64_t sentIn = bindingGeneration;
    // Compares generations when the answer arrives: a request sent in generation 3 finds 4 after
    // unload, or 5 after a reload, and its completion is dropped. The test for an empty completion
    // matters too, because adsRequest can pass one on and calling an empty std::function throws.
    RequestCompletion guarded = [sentIn, completion = std::move(completion)](const engine::HttpResponse& response) {
        if (sentIn == bindingGeneration && completion) completion(response);
    };
    if (host.empty()) {
        // Deferring the failure lets the caller's own call finish before its completion runs. The
        // guard still applies if unload comes first.
        binding->platform.timers.after(0, [guarded] { guarded(notConfigured()); });
        return;
    }
    const std::string url = binding->settings.serviceScheme + "://" + host + path;
    if (debugPrintOn) engine::log::print("PemloCGIRequest debug url: " + url);
    binding->platform.http.get(url, std::move(guarded));
}

void sendBlocking(const std::string& url, const RequestCompletion& completion) {
    if (debugPrintOn) engine::log::print("PemloCGIRequest debug url: " + url);
    engine::HttpResponse response = binding->platform.http.getBlocking(url);
    // Overwrites the flag before the completion sees it, so an HTML page received in a successful
    // exchange is reported as an error. The asynchronous way does not apply this rule.
    response.isError = isBlockingError(response);
    completion(response);
}

}  // namespace

void PemloCGIRequest::load(const ServicePlatform& platform, const ServiceSettings& settings) {
    // Language and model are read once here; a change of preferences later does not reach the
    // suffix until the next load.
    const engine::DeviceInfo& device = platform.system.deviceInfo();
    const std::string language = detectLanguage(device, platform.system.preferences());
    // ServicePlatform has reference members and so cannot be assigned, which is why the binding is
    // replaced with emplace. The new Binding is complete before the old one is destroyed, so the
    // settings passed in may even be those of the current binding.
    binding.emplace(Binding{platform, settings,
                            "?model=" + engine::escapeUrl(device.model) + "&locale=" + engine::escapeUrl(language)});
    testModeOn = false;
    debugPrintOn = false;
    ++bindingGeneration;
}

void PemloCGIRequest::unload() {
    binding.reset();
    testModeOn = false;
    debugPrintOn = false;
    ++bindingGeneration;
}

// The reference points into the binding, so it must not be kept across the next load or unload.
const ServiceSettings& PemloCGIRequest::settings() {
    static const ServiceSettings none;
    return binding ? binding->settings : none;
}

bool PemloCGIRequest::testMode() { return testModeOn; }
void PemloCGIRequest::setTestMode(bool on) { testModeOn = on; }
bool PemloCGIRequest::debugPrint() { return debugPrintOn; }
void PemloCGIRequest::setDebugPrint(bool on) { debugPrintOn = on; }

const std::string& PemloCGIRequest::deviceSuffix() {
    static const std::string none;
    return binding ? binding->suffix : none;
}

void PemloCGIRequest::newQIDRequest(const std::string& deviceID, const nlohmann::json& appID,
                                    RequestCompletion completion) {
    if (!hasCompletion(completion, "newQIDRequest", 3)) return;
    // A null id is refused here because queryValue would turn it into the path segment "null".
    if (appID.is_null()) {
        lines::badArgument(2, "newQIDRequest", "any", "nil", cgiRequestLabel());
        return;
    }
    if (!isBound("newQIDRequest")) return;
    // The suffix starts with its own "?", so it has to come last, after the complete path.
    sendAsync(
        requestHost(),
        "/api/init/" + engine::escapeUrl(DeviceIDEncoder::encode(deviceID)) + "/" + queryValue(appID) + binding->suffix,
        std::move(completion));
}

void PemloCGIRequest::qDataRequest(std::int64_t q, RequestCompletion completion) {
    if (!hasCompletion(completion, "qDataRequest", 2) || !isBound("qDataRequest")) return;
    sendAsync(requestHost(), "/api/init/" + std::to_string(q) + binding->suffix, std::move(completion));
}

void PemloCGIRequest::notifyMsgClickedRequest(std::int64_t q, std::int64_t noticeID, RequestCompletion completion) {
    if (!hasCompletion(completion, "notifyMsgClickedRequest", 3) || !isBound("notifyMsgClickedRequest")) return;
    // This path already carries a query, so the device suffix is not added; a second "?" would not
    // start a new one.
    sendAsync(requestHost(), "/api/adclick?q=" + std::to_string(q) + "&notifyid=" + std::to_string(noticeID),
              std::move(completion));
}

void PemloCGIRequest::getHashSeedRequest(std::int64_t q, RequestCompletion completion) {
    if (!hasCompletion(completion, "getHashSeedRequest", 2) || !isBound("getHashSeedRequest")) return;
    // Names the service host directly instead of calling requestHost, so test mode has no effect
    // here.
    sendAsync(binding->settings.serviceHost, "/api/utils/get_hash_seed/" + std::to_string(q), std::move(completion));
}

void PemloCGIRequest::registerRequest(std::int64_t q, const std::string& email, RequestCompletion completion) {
    if (!hasCompletion(completion, "registerRequest", 3) || !isBound("registerRequest")) return;
    sendAsync(requestHost(), "/api/register?q=" + std::to_string(q) + "&email=" + engine::escapeUrl(email),
              std::move(completion));
}

void PemloCGIRequest::adsRequest(const nlohmann::json& key, const std::string& language, RequestCompletion completion,
                                 const nlohmann::json& utf8) {
    // Counts from the last argument backwards: a non-null utf8 gives 4 whatever the completion is,
    // while a null one gives 3 or 2, and both of those are refused.
    const int given = !utf8.is_null() ? 4 : completion ? 3 : 2;
    if (given < 4) {
        lines::argumentCount("adsRequest", 4, given, cgiRequestLabel());
        return;
    }
    if (key.is_null()) {
        lines::badArgument(1, "adsRequest", "any", "nil", cgiRequestLabel());
        return;
    }
    if (!isBound("adsRequest")) return;
    // Just the JSON value false turns the flag off; 0 or an empty string still adds "&code=utf8".
    const bool wantsUtf8 = !(utf8.is_boolean() && !utf8.get<bool>());
    sendAsync(
        requestHost(),
        "/api/ads/?key=" + queryValue(key) + "&l=" + engine::escapeUrl(language) + (wantsUtf8 ? "&code=utf8" : ""),
        std::move(completion));
}

void PemloCGIRequest::customPemloRequest(const std::string& path, const nlohmann::json& parameters,
                                         RequestCompletion completion, bool blocking) {
    if (!parameters.is_object()) {
        lines::badArgument(2, "customPemloRequest", "table", JsonMngr::typeName(parameters), cgiRequestLabel());
        return;
    }
    if (!hasCompletion(completion, "customPemloRequest", 3) || !isBound("customPemloRequest")) return;
    std::string target = "/" + path;
    // The first entry is preceded by "?" and later ones by "&". The JSON object iterates in key
    // order, so {"b": 2, "a": 1} gives "?a=1&b=2", and an empty table adds nothing.
    const char* separator = "?";
    for (const auto& [key, value] : parameters.items()) {
        // GCC 12 at -O2 warns falsely (-Wrestrict) on a literal + a temporary string, so this appends.
        target.append(separator).append(engine::escapeUrl(key)).append("=").append(queryValue(value));
        separator = "&";
    }
    const std::string host = requestHost();
    if (!blocking) {
        sendAsync(host, target, std::move(completion));
    } else if (host.empty()) {
        // A blocking caller expects its completion before the call returns, so the failure is
        // delivered at once and not through the timer.
        completion(notConfigured());
    } else {
        sendBlocking(binding->settings.serviceScheme + "://" + host + target, completion);
    }
}

void PemloCGIRequest::customRequest(const std::string& url, RequestCompletion completion) {
    if (!hasCompletion(completion, "customRequest", 2) || !isBound("customRequest")) return;
    // The URL is sent as it stands, without host choice or escaping; the binding is needed for its
    // HTTP client.
    sendBlocking(url, completion);
}

void PemloCGIRequest::analyticsPing(const std::string& event, std::int64_t uid) {
    if (!isBound("analyticsPing")) return;
    // The digits "880" are put in front of the user id as text, not added to it: uid 42 is sent as
    // UID=88042.
    sendAsync(binding->settings.analyticsHost,
              "/cgi-bin/zjump.pl?DATA1=analytics&DATA2=" + engine::escapeUrl(event) + "&UID=880" + std::to_string(uid),
              [](const engine::HttpResponse&) {});
}

bool isBlockingError(const engine::HttpResponse& response) {
    // Looks at the first character alone, so "<html>" is an error while an empty body or one with
    // a space before "<" is not.
    return response.isError || (!response.body.empty() && response.body.front() == '<');
}

}  // namespace lib::pemlo
