/*
 * Turns the JSON data file into a StoreData and back, with times as UTC text in the file and as
 * seconds in memory. Reading walks a parsed JSON tree and stops at the first bad entry, so a
 * caller gets the whole file's data or none of it. Installations are converted by the macro below,
 * while pings and clicks are put together around their converted times.
 */
#include "server/store_data.h"

#include <ctime>
#include <nlohmann/json.hpp>

namespace service {

// A key the file lacks leaves the member at its default. NoticeClick leaves out its time, which
// the file holds as text.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Installation, q, uid, deviceId, appId, hashSeed, registered, email,
                                                model, locale)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NoticeClick, q, notifyId)

std::string isoTime(std::int64_t time) {
    const std::time_t seconds = time;
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::optional<std::int64_t> parseIsoTime(const std::string& text) {
    // strptime sets only the fields it reads, so the rest must start at zero.
    std::tm utc{};
    const char* end = ::strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &utc);
    // Text left over after the Z is refused too.
    if (!end || *end != '\0') return std::nullopt;
    // timegm takes the fields as UTC, where mktime would shift them by the local zone.
    return std::int64_t(::timegm(&utc));
}

std::optional<StoreData> parseStoreData(const std::string& text, std::string& error) {
    // With exceptions off, broken JSON gives a discarded value, which is no object either.
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (!file.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    StoreData data;
    // A missing required key or a value of the wrong type throws, and ends in the same place as
    // the checks made here.
    try {
        data.nextQ = file.value("nextQ", data.nextQ);
        data.installations = file.value("installations", std::vector<Installation>{});
        for (const Installation& i : data.installations)
            if (i.q < 0 || i.uid < 0 || i.deviceId.empty() || i.appId.empty())
                throw std::invalid_argument("installation " + std::to_string(i.q) + " lacks its numbers or names");
        for (const nlohmann::json& ping : file.value("pings", nlohmann::json::array())) {
            const std::optional<std::int64_t> time = parseIsoTime(ping.at("time").get<std::string>());
            if (!time) throw std::invalid_argument("a ping's time is not a UTC time: " + ping.at("time").dump());
            data.pings.push_back({*time, ping.at("event").get<std::string>(), ping.value("uid", "")});
        }
        for (const nlohmann::json& click : file.value("clicks", nlohmann::json::array())) {
            const std::optional<std::int64_t> time = parseIsoTime(click.at("time").get<std::string>());
            if (!time) throw std::invalid_argument("a click's time is not a UTC time: " + click.at("time").dump());
            NoticeClick made = click.get<NoticeClick>();
            made.time = *time;
            data.clicks.push_back(made);
        }
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    return data;
}

std::string storeDataJson(const StoreData& data) {
    nlohmann::json file = {{"nextQ", data.nextQ},
                           {"installations", data.installations},
                           {"pings", nlohmann::json::array()},
                           {"clicks", nlohmann::json::array()}};
    for (const Ping& ping : data.pings)
        file["pings"].push_back({{"time", isoTime(ping.time)}, {"event", ping.event}, {"uid", ping.uid}});
    for (const NoticeClick& click : data.clicks)
        file["clicks"].push_back({{"time", isoTime(click.time)}, {"q", click.q}, {"notifyId", click.notifyId}});
    // Bytes that are not UTF-8 become U+FFFD; the default handler would throw instead.
    return file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace service
