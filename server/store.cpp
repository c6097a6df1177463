#include "server/store.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace service {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Installation, q, uid, deviceId, appId, hashSeed, registered, email,
                                                model, locale)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Ping, time, event, uid)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NoticeClick, time, q, notifyId)

Store::Store(std::optional<std::filesystem::path> file) : file_(std::move(file)) {}

bool Store::load(std::string& error) {
    std::error_code missing;
    if (!file_ || !std::filesystem::exists(*file_, missing)) return true;
    std::ifstream in(*file_, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (!in || !data.is_object()) {
        error = "cannot read " + file_->string() + " as a store";
        return false;
    }
    try {
        installations_ = data.value("installations", std::vector<Installation>{});
        pings_ = data.value("pings", std::vector<Ping>{});
        clicks_ = data.value("clicks", std::vector<NoticeClick>{});
        nextQ_ = data.value("nextQ", nextQ_);
        nextUid_ = data.value("nextUid", nextUid_);
    } catch (const nlohmann::json::exception& e) {
        error = file_->string() + " is not a store: " + e.what();
        return false;
    }
    return true;
}

Installation& Store::installationFor(const std::string& deviceId, const std::string& appId, std::int64_t hashSeed) {
    for (Installation& known : installations_)
        if (known.deviceId == deviceId && known.appId == appId) return known;
    Installation made;
    made.q = nextQ_++;
    made.uid = nextUid_++;
    made.deviceId = deviceId;
    made.appId = appId;
    made.hashSeed = hashSeed;
    installations_.push_back(made);
    return installations_.back();
}

Installation* Store::find(std::int64_t q) {
    for (Installation& known : installations_)
        if (known.q == q) return &known;
    return nullptr;
}

void Store::addPing(Ping ping) { pings_.push_back(std::move(ping)); }
void Store::addClick(NoticeClick click) { clicks_.push_back(std::move(click)); }

bool Store::save() const {
    if (!file_) return true;
    const nlohmann::json data = {{"nextQ", nextQ_},
                                 {"nextUid", nextUid_},
                                 {"installations", installations_},
                                 {"pings", pings_},
                                 {"clicks", clicks_}};
    // Written beside the file and renamed over it: a crash leaves the old or the new store.
    std::filesystem::path partial = *file_;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << data.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, *file_, error);
    return !error;
}

}  // namespace service
