#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace service {

/// One installation of the game as the service knows it.
struct Installation {
    std::int64_t q = 0;
    std::int64_t uid = 0;
    std::string deviceId;
    std::string appId;
    std::int64_t hashSeed = 0;
    bool registered = false;
    std::string email;
    std::string model;   ///< as last reported
    std::string locale;  ///< as last reported
};

/// One analytics ping, as it came.
struct Ping {
    std::string time;  ///< UTC, ISO 8601
    std::string event;
    std::string uid;  ///< the UID parameter ("880" and the user id)
};

/// A press of a notice's second button.
struct NoticeClick {
    std::string time;
    std::int64_t q = 0;
    std::int64_t notifyId = 0;
};

/// What the service remembers, in memory and, when a file is given, in that
/// JSON file, rewritten in one step after every change.
class Store {
public:
    /// An empty store, kept only in memory without a file.
    explicit Store(std::optional<std::filesystem::path> file);

    /// Reads the file when it exists; false (with `error`) when it cannot be
    /// read or is not a store, so nothing gets overwritten.
    bool load(std::string& error);

    /// The installation of this device and app, made (with the next q and
    /// uid and a fresh hash seed) the first time.
    Installation& installationFor(const std::string& deviceId, const std::string& appId, std::int64_t hashSeed);
    /// The installation numbered `q`, or null.
    Installation* find(std::int64_t q);
    void addPing(Ping ping);
    void addClick(NoticeClick click);

    /// Writes the file (when there is one); false when that failed.
    bool save() const;

    const std::vector<Installation>& installations() const { return installations_; }
    const std::vector<Ping>& pings() const { return pings_; }

private:
    std::optional<std::filesystem::path> file_;
    std::vector<Installation> installations_;
    std::vector<Ping> pings_;
    std::vector<NoticeClick> clicks_;
    std::int64_t nextQ_ = 1;
    std::int64_t nextUid_ = 1001;
};

}  // namespace service
