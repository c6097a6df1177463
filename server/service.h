#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/store.h"
#include "server/url_text.h"

namespace service {

/// A notice the service hands out with an app's data.
struct Notice {
    std::int64_t id = 0;
    std::string message;
    std::string url;
    bool textForm = false;  ///< send it as the older "notify" text instead of "notifyData"
};

/// What the service answers for one app id.
struct AppSettings {
    std::string ratingURL;
    std::optional<Notice> notice;
};

/// The answers the service is told to give (--config FILE).
struct ServiceConfig {
    std::map<std::string, AppSettings> apps;
    /// The rating URL of an app not listed: this followed by the app id.
    std::string defaultRatingURL = "https://fruitbears.example/rate/";
};

/// Reads a config: {"apps": {"280": {"ratingURL": "...", "notice": {"id": 1,
/// "message": "...", "url": "...", "textForm": false}}}, "defaultRatingURL": "..."}.
/// Nothing (with `error`) when it is not such a config.
std::optional<ServiceConfig> parseServiceConfig(const std::string& text, std::string& error);

/// An answer: an HTTP status and a JSON body.
struct Reply {
    int status = 200;
    nlohmann::json body;
};

/// The maker's service: answers each GET target from the store and config.
/// Its only state of its own is when store writes last failed and
/// succeeded, so any number of threads may call it.
class Service {
public:
    /// `newHashSeed` makes the seed of a new installation (called from
    /// several threads); `now` is the time stamp, in seconds since 1970, of
    /// what gets stored.
    Service(Store& store, ServiceConfig config, std::function<std::int64_t()> newHashSeed,
            std::function<std::int64_t()> now);

    /// The answer to a GET of `target` ("/api/init/17?model=PC&locale=en").
    /// Anything it cannot serve is an answer too, with "error" not empty.
    Reply handle(const std::string& target);

private:
    Reply answer(const Target& target);
    Reply init(const std::vector<std::string>& segments, const std::map<std::string, std::string>& query);
    Reply installationData(Installation installation, const std::map<std::string, std::string>& query);
    Reply noticeClicked(const std::map<std::string, std::string>& query);
    Reply hashSeed(const std::vector<std::string>& segments);
    Reply registration(const std::map<std::string, std::string>& query);
    Reply analytics(const std::map<std::string, std::string>& query);
    Reply health();
    /// Runs the store write `write`, noting when writes last failed and succeeded.
    template <class Write>
    auto written(Write write) {
        try {
            auto result = write();
            lastGoodWrite_ = now_();
            return result;
        } catch (const StoreError&) {
            lastFailedWrite_ = now_();
            throw;
        }
    }

    /// How long failed writes, none succeeding since, keep the health check at 503.
    static constexpr std::int64_t WRITE_TROUBLE_SECONDS = 10;

    Store& store_;
    ServiceConfig config_;
    std::function<std::int64_t()> newHashSeed_;
    std::function<std::int64_t()> now_;
    std::atomic<std::int64_t> lastGoodWrite_ = 0;
    std::atomic<std::int64_t> lastFailedWrite_ = 0;
};

}  // namespace service
