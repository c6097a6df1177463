// AppInfo's exchanges with the service: the background update, the probe
// and the key hash.
#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/net/hmac.h"
#include "lib/pemlo/appInfo/app_info.h"
#include "lib/pemlo/appInfo/app_info_state.h"
#include "lib/pemlo/appInfo/notify_msg_box.h"
#include "lib/pemlo/appInfo/rate_msg_box.h"
#include "lib/pemlo/net/pemlo_cgi_request.h"
#include "lib/tools/class_lines.h"
#include "lib/tools/outside_json.h"
#include "lib/tools/string_tool.h"
#include "lib/tools/whole_number.h"

namespace lib::pemlo {

using app_info_detail::generation;
using app_info_detail::run;

namespace {

// A required completion that is empty counts as not given: the call is refused.
bool hasCompletion(bool given, const char* operation) {
    // Callers test this before the run state, so a call without a completion prints its argument
    // line even while nothing is loaded.
    if (given) return true;
    lines::argumentCount(operation, 1, 0, lines::classText("AppInfo", "AppInfo"));
    return false;
}

void updateFailed(const std::string& why) { engine::log::print("WARNING: Update from server failed. " + why); }

// What the service answers to a data request for an installation it has
// lost (its records were reset, say): the installation registers again.
constexpr const char* UNKNOWN_INSTALLATION = "unknown installation";

// The HTTP status is not looked at: a 404 whose body is {"error": "unknown installation"} counts
// as well. A failed exchange never does, so a network fault cannot make the installation register
// again.
bool forgetsInstallation(const engine::HttpResponse& response) {
    if (response.isError) return false;
    const std::optional<nlohmann::json> answer = parseOutsideJson(response.body);
    return answer && answer->is_object() && answer->value("error", nlohmann::json()) == UNKNOWN_INSTALLATION;
}

// A number written as text ("12"), or the text itself when it is none.
// "nan" and "inf" are no numbers: nothing whole can be made of them.
nlohmann::json numberOrText(const std::string& text) {
    // strtod leaves `end` at the first character it could not use, so "12abc" stops at "a" and
    // stays text. Empty text needs its own test, because there `end` already points at the
    // terminator.
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(number)) return text;
    // The bound lies below the largest int64, about 9.22e18, which keeps the cast defined. "12"
    // and "1e3" become the integers 12 and 1000, while "1.5" stays a double.
    if (std::fabs(number) < 9.0e18 && number == std::trunc(number)) return static_cast<std::int64_t>(number);
    return number;
}

// The older notice form: "xxIDxx,xxMESSAGExx,xxURLxx", each piece wrapped in
// two characters on either side.
std::shared_ptr<NotifyMsgBox> noticeFromText(const std::string& notify) {
    std::vector<nlohmann::json> pieces;
    // "xx12xx" has six characters, so two are taken from position 2, giving "12". A piece shorter
    // than four characters has nothing between its wrappers and becomes empty text.
    for (const std::string& piece : StringTool::split(notify, ","))
        pieces.emplace_back(piece.size() >= 4 ? piece.substr(2, piece.size() - 4) : std::string());
    pieces.resize(3);  // missing pieces stay null and are refused by the box
    // Only the id is turned into a number. An id such as "abc" stays text, and
    // NotifyMsgBox::create then refuses it by its type.
    if (pieces[0].is_string()) pieces[0] = numberOrText(pieces[0].get<std::string>());
    return NotifyMsgBox::create(pieces[0], pieces[1], pieces[2]);
}

// Applies one answer; false (with its warning) when it fails the update.
bool applyAnswer(const engine::HttpResponse& response) {
    // Every check comes before the first store, so an answer that fails leaves the settings and
    // the run's earlier values as they were. The size is tested before the network error so that
    // an oversized answer gets its own warning.
    if (response.tooLarge) {
        updateFailed("Got a response longer than " + std::to_string(engine::MAX_ANSWER_BYTES) + " bytes.");
        return false;
    }
    if (response.isError) {
        updateFailed("Network Error, Cannot reach server.");
        return false;
    }
    if (response.status != 200) {
        updateFailed("Server answered with HTTP status " + std::to_string(response.status) + ".");
        return false;
    }
    if (response.body.empty()) {
        updateFailed("Got empty response from server.");
        return false;
    }
    // Depth is measured on the raw text before parsing, which gives deep nesting its own warning
    // instead of the general one below.
    if (jsonNestingDepth(response.body) > MAX_JSON_DEPTH) {
        updateFailed("Got a response nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels.");
        return false;
    }
    // Text that cannot be parsed becomes null here and fails the object test together with arrays
    // and plain values.
    const nlohmann::json answer = parseOutsideJson(response.body).value_or(nlohmann::json());
    if (!answer.is_object()) {
        updateFailed("Got a response that is not a JSON object.");
        return false;
    }
    const nlohmann::json error = answer.value("error", nlohmann::json());
    // Success needs an "error" field that is present and is the empty string. A missing one reads
    // as null and fails the update with "nil"; a number such as 0 fails it too and is printed as
    // it stands.
    if (!error.is_string() || !error.get<std::string>().empty()) {
        updateFailed("Server error message:" + (error.is_string() ? error.get<std::string>()
                                                : error.is_null() ? "nil"
                                                                  : error.dump()));
        return false;
    }
    // A missing "q" or "uid" arrives as null, which the setters ignore, so the stored number
    // survives.
    AppInfo::setQ(answer.value("q", nlohmann::json()));
    AppInfo::setUid(answer.value("uid", nlohmann::json()));
    // Anything but "Y", a missing field included, stores false.
    AppInfo::setRegistered(answer.value("is_register", nlohmann::json()) == "Y");
    const nlohmann::json ratingURL = answer.value("ratingURL", nlohmann::json());
    // The link, the app list and the recommendation are replaced at every success, so a field the
    // new answer lacks clears the earlier value.
    run->ratingURL = ratingURL.is_string() ? std::optional<std::string>(ratingURL.get<std::string>()) : std::nullopt;
    run->moreAppsList = answer.value("moreAppsList", nlohmann::json());
    run->recommendApp = answer.value("recommendApp", nlohmann::json());
    run->rateMsgBox = RateMsgBox::create();
    std::shared_ptr<NotifyMsgBox> notice;
    const nlohmann::json notify = answer.value("notify", nlohmann::json());
    if (notify.is_string() && !notify.get<std::string>().empty()) notice = noticeFromText(notify.get<std::string>());
    // A "notifyData" that is not null takes precedence over the older text form, even when the box
    // refuses it. A value that is no object is read as an empty one, so create() sees three nulls
    // and makes nothing.
    if (const auto data = answer.find("notifyData"); data != answer.end() && !data->is_null()) {
        const nlohmann::json fields = data->is_object() ? *data : nlohmann::json::object();
        notice = NotifyMsgBox::create(fields.value("id", nlohmann::json()), fields.value("message", nlohmann::json()),
                                      fields.value("url", nlohmann::json()));
    }
    // Without a new notice the one from an earlier update stays.
    if (notice) run->notifyMsgBox = notice;
    return true;
}

// Sends the data request of the known installation, or the new-installation
// request; a data request the service no longer knows falls back to the
// other once, so the installation is registered again.
void sendUpdate(bool askForData, AppInfo::Completion completion) {
    const std::uint64_t startedIn = generation;
    RequestCompletion done = [startedIn, askForData,
                              completion = std::move(completion)](const engine::HttpResponse& response) {
        // An answer from before an unload or a later load must not write into the present run, so
        // it is dropped and its completion is never called.
        if (startedIn != generation || !run) return;
        if (askForData && forgetsInstallation(response)) {
            engine::log::print("WARNING: The service no longer knows installation " + std::to_string(AppInfo::q()) +
                               "; registering it again.");
            // Passing false rules out a second fallback, since the branch needs `askForData`. The
            // completion is copied along and hears only the outcome of the registration.
            sendUpdate(false, completion);
            return;
        }
        const bool succeeded = applyAnswer(response);
        // Set before the completion runs, so that updated() already gives the new outcome inside
        // it.
        run->updated = succeeded;
        if (completion) completion(succeeded);
    };
    if (askForData) {
        PemloCGIRequest::qDataRequest(AppInfo::q(), std::move(done));
    } else {
        PemloCGIRequest::newQIDRequest(run->deviceID, run->appID, std::move(done));
    }
}

// An installation without a number holds -1 and registers; 0 and above count as known and ask for
// their data.
void startUpdate(AppInfo::Completion completion) { sendUpdate(AppInfo::q() >= 0, std::move(completion)); }

// Without a probe address the network counts as unavailable.
engine::HttpResponse probeNotConfigured() { return engine::failedExchange(""); }

}  // namespace

void AppInfo::initInfo(std::int64_t appID, const std::string& market, Completion completion) {
    // Without a loaded run the call does nothing, and the completion is not called.
    if (!run) return;
    run->infoInitialized = true;
    run->appID = appID;
    run->market = market;
    // Comes last because a first registration sends the app id stored just above.
    startUpdate(std::move(completion));
}

void AppInfo::reupdateFromServer(Completion completion) {
    if (!hasCompletion(bool(completion), "reupdateFromServer")) return;
    if (!infoInitialized()) {
        engine::log::print(
            "ERROR: Calling function 'reupdateFromServer()' failed. Function 'initInfo()' should be called first.");
        return;
    }
    startUpdate(std::move(completion));
}

void AppInfo::getNetAvailable(Completion completion) {
    if (!hasCompletion(bool(completion), "getNetAvailable") || !run) return;
    const std::uint64_t startedIn = generation;
    auto done = [startedIn, completion](const engine::HttpResponse& response) {
        // Only the generation is compared, as this answer does not touch the run state.
        if (startedIn == generation) completion(engine::answeredOk(response));
    };
    const std::string& probe = PemloCGIRequest::settings().probeUrl;
    if (probe.empty()) {
        // The outcome goes through the timers with no delay instead of being handed to the
        // completion from inside this call.
        run->platform.timers.after(0, [done] { done(probeNotConfigured()); });
    } else {
        run->platform.http.get(probe, done);
    }
}

void AppInfo::getNewKeyHash(HashCompletion completion) {
    if (!hasCompletion(bool(completion), "getNewKeyHash") || !run) return;
    const std::uint64_t startedIn = generation;
    PemloCGIRequest::getHashSeedRequest(q(), [startedIn, completion](const engine::HttpResponse& response) {
        // Past this point each failure hands on an empty result, so the completion is called once
        // on every path below.
        if (startedIn != generation) return;
        if (response.isError) {
            engine::log::print("ERROR: Getting hashSeed from server failed. Network Error.");
            completion(std::nullopt);
            return;
        }
        // An answer without status 200 is treated like unreadable text: both become null and end
        // in the "Invalid response" line.
        const nlohmann::json answer =
            engine::answeredOk(response) ? parseOutsideJson(response.body).value_or(nlohmann::json()) : nullptr;
        nlohmann::json seed = answer.is_object() ? answer.value("hash_seed", nlohmann::json()) : nlohmann::json();
        // The seed may come as a number or as text, so 100 and "100" give the same hash.
        if (seed.is_string()) seed = numberOrText(seed.get<std::string>());
        // Both terms lie within +-2^53, so their sum cannot overflow.
        const std::optional<std::int64_t> seedNumber = exactWholeNumber(seed);
        if (!seedNumber) {
            engine::log::print("ERROR: Getting hashSeed from server failed. Invalid response.");
            completion(std::nullopt);
            return;
        }
        const std::string& key = PemloCGIRequest::settings().hashKey;
        if (key.empty()) {
            engine::log::print("ERROR: Getting hashSeed from server failed. No hash key is configured.");
            completion(std::nullopt);
            return;
        }
        // The two numbers are added, not joined as text: seed 100 and uid 7 hash "107". The uid is
        // read now, not when the request was sent.
        completion(engine::hmacSha256Hex(key, std::to_string(*seedNumber + uid())));
    });
}

}  // namespace lib::pemlo
