/*
 * Answers GET targets with JSON replies and reads the config that shapes some of them.
 * Service::handle parses the target, answer() checks its text and picks a method by the path
 * segments, and that method reads or writes the store. Request writes run through written(), which
 * notes the time of the last good and the last failed one; health() compares the two. A StoreError
 * from any of these methods travels up to handle, which turns it into a 503.
 */
#include "server/service.h"

#include "server/log_line.h"
#include "server/url_text.h"

namespace service {

namespace {

// The inner braces become a JSON object, not an array, because nlohmann::json reads a list of
// pairs that each start with a string as keys and values.
Reply failure(int status, const std::string& message) { return {status, {{"error", message}}}; }

Reply ok(nlohmann::json body = nlohmann::json::object()) {
    // An empty "error" is what marks success. It is set last, so it replaces an "error" the body
    // may already have.
    body["error"] = "";
    return {200, std::move(body)};
}

// A key that is there with an empty value gives an empty string, not nothing, so value_or() in the
// callers does not replace it.
std::optional<std::string> parameter(const std::map<std::string, std::string>& query, const std::string& key) {
    const auto found = query.find(key);
    return found == query.end() ? std::nullopt : std::optional<std::string>(found->second);
}

// The longest text of a request that gets stored (device identifiers,
// models, locales, addresses, events); the game's are far shorter.
constexpr std::size_t MOST_STORED_CHARACTERS = 256;

constexpr const char* NOT_TEXT = "the request holds bytes that are not UTF-8 text";

// size() counts bytes, so 256 ASCII letters just fit, and so do 128 letters of two bytes each. An
// absent text is never too long.
bool tooLong(const std::optional<std::string>& text) { return text && text->size() > MOST_STORED_CHARACTERS; }

// A parameter that must be a whole number of 0 or more.
std::optional<std::int64_t> count(const std::optional<std::string>& text) {
    // Absent, malformed and negative all end as nothing, and the callers answer each of them with
    // a 400.
    const std::optional<std::int64_t> number = text ? wholeNumber(*text) : std::nullopt;
    return number && *number >= 0 ? number : std::nullopt;
}

}  // namespace

std::optional<ServiceConfig> parseServiceConfig(const std::string& text, std::string& error) {
    // With exceptions turned off, text that is not JSON gives a discarded value, for which
    // is_object() is false. Broken text and a valid "[1]" thus get the same error.
    const nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (!data.is_object()) {
        error = "the config is not a JSON object";
        return std::nullopt;
    }
    ServiceConfig config;
    try {
        // Read before the apps, since an app without its own ratingURL gets this text plus its id:
        // a default ending in "rate/" gives app 280 one ending in "rate/280".
        config.defaultRatingURL = data.value("defaultRatingURL", config.defaultRatingURL);
        const nlohmann::json apps = data.value("apps", nlohmann::json::object());
        for (const auto& [appId, app] : apps.items()) {
            AppSettings settings;
            settings.ratingURL = app.value("ratingURL", config.defaultRatingURL + appId);
            if (app.contains("notice")) {
                const nlohmann::json& n = app.at("notice");
                // at() throws for a missing field and get() for one of the wrong type, and the
                // catch below makes either an error for the whole config. Only textForm may be
                // left out.
                Notice notice{n.at("id").get<std::int64_t>(), n.at("message").get<std::string>(),
                              n.at("url").get<std::string>(), n.value("textForm", false)};
                // The text form is cut at commas, so its pieces cannot hold one.
                if (notice.textForm &&
                    (notice.message.find(',') != std::string::npos || notice.url.find(',') != std::string::npos)) {
                    error = "the notice of app " + appId + " has a comma, which its text form cannot carry";
                    return std::nullopt;
                }
                settings.notice = notice;
            }
            config.apps[appId] = settings;
        }
    } catch (const nlohmann::json::exception& e) {
        error = std::string("the config is malformed: ") + e.what();
        return std::nullopt;
    }
    return config;
}

// The store is kept by reference and has to outlive the service. The config is only read after
// this, which lets several threads use it without a lock.
Service::Service(Store& store, ServiceConfig config, std::function<std::int64_t()> newHashSeed,
                 std::function<std::int64_t()> now)
    : store_(store), config_(std::move(config)), newHashSeed_(std::move(newHashSeed)), now_(std::move(now)) {}

Reply Service::handle(const std::string& target) {
    const std::optional<Target> parsed = parseTarget(target);
    if (!parsed) return failure(400, "malformed request target");
    try {
        return answer(*parsed);
    } catch (const StoreError& e) {
        // The store's own message goes to the log only; the client gets a fixed text.
        printLine(std::string("store: ") + e.what());
        return failure(503, "the store is unavailable");
    }
}

Reply Service::answer(const Target& target) {
    const std::vector<std::string>& s = target.segments;
    // Gives an empty string past the end, so short paths can be compared without a bounds check.
    // The routes test s.size() as well, because a missing segment and an empty one look alike
    // here.
    const auto at = [&](std::size_t i) { return i < s.size() ? s[i] : std::string(); };
    // One rule for every store: text that is not UTF-8, or holds a NUL, is
    // refused before any store sees it.
    // (The device identifier is checked once unscrambled, as it is stored.)
    const bool scrambledAt2 = at(0) == "api" && at(1) == "init" && s.size() == 4;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!(scrambledAt2 && i == 2) && !storableText(s[i])) return failure(400, NOT_TEXT);
    // Query values are measured here once for all routes. Path segments are not, so init()
    // measures the two it passes to the store.
    for (const auto& [key, value] : target.query) {
        if (!storableText(key) || !storableText(value)) return failure(400, NOT_TEXT);
        if (tooLong(value)) return failure(400, "the parameter " + key.substr(0, 32) + " is too long");
    }
    const std::map<std::string, std::string>& query = target.query;
    if (s.size() == 1 && s[0].empty()) return ok({{"service", "fruitbears-service"}});
    if (s.size() == 1 && s[0] == "health") return health();
    // Three segments name an installation by its number, four by device identifier and app id.
    if (at(0) == "api" && at(1) == "init" && (s.size() == 3 || s.size() == 4)) return init(s, query);
    if (at(0) == "api" && at(1) == "adclick" && s.size() == 2) return noticeClicked(query);
    if (at(0) == "api" && at(1) == "utils" && at(2) == "get_hash_seed" && s.size() == 4) return hashSeed(s);
    if (at(0) == "api" && at(1) == "register" && s.size() == 2) return registration(query);
    // The empty third segment lets the path end in a slash.
    if (at(0) == "api" && at(1) == "ads" && (s.size() == 2 || (s.size() == 3 && s[2].empty())))
        return ok({{"ads", nlohmann::json::array()}});
    if (at(0) == "cgi-bin" && at(1) == "zjump.pl" && s.size() == 2) return analytics(query);
    return failure(404, "unknown path");
}

Reply Service::init(const std::vector<std::string>& segments, const std::map<std::string, std::string>& query) {
    if (segments.size() == 3) {
        const std::optional<std::int64_t> q = count(segments[2]);
        if (!q) return failure(400, "malformed installation number");
        // This form only looks up and never creates an installation, so an unknown number is a
        // 404.
        std::optional<Installation> known = store_.find(*q);
        if (!known) return failure(404, "unknown installation");
        return installationData(*known, query);
    }
    const std::string deviceId = unscrambledDeviceId(segments[2]);
    if (deviceId.empty() || segments[3].empty()) return failure(400, "missing device identifier or app id");
    // Makes up for the segment that answer() left out of its text check.
    if (!storableText(deviceId)) return failure(400, NOT_TEXT);
    if (tooLong(deviceId) || tooLong(segments[3])) return failure(400, "device identifier or app id too long");
    // The seed is drawn on each request of this form, before the store is asked. The call counts
    // as a write for health().
    return installationData(written([&] { return store_.installationFor(deviceId, segments[3], newHashSeed_()); }),
                            query);
}

Reply Service::installationData(Installation installation, const std::map<std::string, std::string>& query) {
    // A parameter that is not sent keeps the stored value: with model PC stored, a request with
    // only locale=de reports PC and de.
    const std::string model = parameter(query, "model").value_or(installation.model);
    const std::string locale = parameter(query, "locale").value_or(installation.locale);
    // Most launches report what the last one did: nothing to write then.
    if (model != installation.model || locale != installation.locale)
        written([&] {
            store_.reportDevice(installation.q, model, locale);
            // written() keeps the result in a variable, which cannot be void, so a write without a
            // result of its own returns 0.
            return 0;
        });
    const auto app = config_.apps.find(installation.appId);
    // An app the config does not list gets the same rating URL as a listed one without its own,
    // and no notice.
    const AppSettings settings =
        app != config_.apps.end() ? app->second : AppSettings{config_.defaultRatingURL + installation.appId, {}};
    // After a report `installation` still holds the old model and locale, but neither is part of
    // the answer.
    nlohmann::json answer = {{"q", installation.q},
                             {"uid", installation.uid},
                             {"is_register", installation.registered ? "Y" : "N"},
                             {"ratingURL", settings.ratingURL},
                             {"moreAppsList", nlohmann::json::array()},
                             {"recommendApp", nullptr}};
    if (const std::optional<Notice>& notice = settings.notice) {
        if (notice->textForm) {
            // Id 1, message Hi and URL u give "[[1]],[[Hi]],[[u]]". parseServiceConfig has refused
            // commas in the message and URL, so the only ones here separate the three pieces.
            answer["notify"] =
                "[[" + std::to_string(notice->id) + "]],[[" + notice->message + "]],[[" + notice->url + "]]";
        } else {
            answer["notifyData"] = {{"id", notice->id}, {"message", notice->message}, {"url", notice->url}};
        }
    }
    return ok(std::move(answer));
}

Reply Service::noticeClicked(const std::map<std::string, std::string>& query) {
    const std::optional<std::int64_t> q = count(parameter(query, "q"));
    const std::optional<std::int64_t> id = count(parameter(query, "notifyid"));
    if (!q || !id) return failure(400, "q and notifyid must be whole numbers");
    // The number is passed on without a lookup here, so this method has no 404 of its own.
    written([&] {
        store_.addClick({now_(), *q, *id});
        return 0;
    });
    return ok();
}

Reply Service::hashSeed(const std::vector<std::string>& segments) {
    const std::optional<std::int64_t> q = count(segments[3]);
    if (!q) return failure(400, "malformed installation number");
    const std::optional<Installation> known = store_.find(*q);
    if (!known) return failure(404, "unknown installation");
    return ok({{"hash_seed", known->hashSeed}});
}

Reply Service::registration(const std::map<std::string, std::string>& query) {
    const std::optional<std::int64_t> q = count(parameter(query, "q"));
    const std::optional<std::string> email = parameter(query, "email");
    if (!q || !email || email->find('@') == std::string::npos)
        return failure(400, "q and an e-mail address are needed");
    // False stands for an installation the store does not know, not for a failed write. As nothing
    // was thrown, written() still notes it as a good one.
    if (!written([&] { return store_.registerEmail(*q, *email); })) return failure(404, "unknown installation");
    return ok();
}

Reply Service::analytics(const std::map<std::string, std::string>& query) {
    const std::optional<std::string> event = parameter(query, "DATA2");
    // Comparing an empty optional with a text counts as different, so a missing DATA1 is refused
    // like a wrong one.
    if (parameter(query, "DATA1") != "analytics" || !event || event->empty())
        return failure(400, "DATA1=analytics and an event in DATA2 are needed");
    written([&] {
        // UID may be missing; the ping is then stored with an empty one.
        store_.addPing({now_(), *event, parameter(query, "UID").value_or("")});
        return 0;
    });
    return ok();
}

Reply Service::health() {
    // The check's own write may get through where the requests' larger ones
    // fail (a disk with a little room left): writes failing lately, none
    // done since, count as well.
    const std::int64_t failed = lastFailedWrite_;
    // With the last good write at 95 and a failure at 100, this holds up to 109; from 110 on the
    // store's own check decides. A good write in the same second as the failure clears it, and so
    // do the two zeros at the start.
    const bool failingLately = failed > lastGoodWrite_ && now_() - failed < WRITE_TROUBLE_SECONDS;
    // While writes are failing lately, healthy() is not called at all.
    if (failingLately || !store_.healthy()) return failure(503, "the store is unavailable");
    return ok({{"status", "ok"}});
}

}  // namespace service
