#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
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
    std::int64_t time = 0;  ///< seconds since 1970, UTC
    std::string event;
    std::string uid;  ///< the UID parameter ("880" and the user id)
};

/// A press of a notice's second button.
struct NoticeClick {
    std::int64_t time = 0;  ///< seconds since 1970, UTC
    std::int64_t q = 0;
    std::int64_t notifyId = 0;
};

/// Everything a store holds, as --import reads it and --export writes it.
struct StoreData {
    std::int64_t nextQ = 1;  ///< no installation made from now on gets a lower q
    std::vector<Installation> installations;
    std::vector<Ping> pings;
    std::vector<NoticeClick> clicks;
};

/// The store could not do what was asked (the database failed or is gone).
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the service remembers, in a database. Every operation may be
/// called from several threads at once, and several processes may share
/// the database; each throws StoreError when the database fails or gives
/// no answer within a few seconds.
class Store {
public:
    virtual ~Store() = default;

    /// The installation of this device and app, made the first time with the
    /// next q and uid and `hashSeed`: exactly one, however many ask at once.
    virtual Installation installationFor(const std::string& deviceId, const std::string& appId,
                                         std::int64_t hashSeed) = 0;
    /// The installation numbered `q`, or nothing.
    virtual std::optional<Installation> find(std::int64_t q) = 0;
    /// Keeps the device model and locale last reported by installation `q`.
    virtual void reportDevice(std::int64_t q, const std::string& model, const std::string& locale) = 0;
    /// Marks installation `q` registered with `email`; false when there is no such installation.
    virtual bool registerEmail(std::int64_t q, const std::string& email) = 0;
    virtual void addPing(const Ping& ping) = 0;
    virtual void addClick(const NoticeClick& click) = 0;
    /// Deletes the pings from before `time`; how many went.
    virtual std::int64_t trimPings(std::int64_t time) = 0;
    /// Makes ready what the coming weeks' writes need; called every hour.
    virtual void prepareAhead() = 0;
    /// True when the database answers and takes a write, within a few seconds.
    virtual bool healthy() = 0;

    /// Adds `data` in one step, unless data with this `digest` was imported
    /// before (then false, nothing changes). Throws StoreError, changing
    /// nothing, when an installation of `data` clashes with a stored one.
    virtual bool import(const StoreData& data, const std::string& digest) = 0;
    /// Everything stored.
    virtual StoreData exportAll() = 0;
};

/// Opens (and creates or brings up to the current schema) the store named
/// by `db`: "postgresql://..." (or "postgres://...") for PostgreSQL, any
/// other name an SQLite file, the empty name an SQLite database in memory.
/// Null (with `error`) when that fails; a file that is not such a database
/// is left untouched.
std::unique_ptr<Store> openStore(const std::string& db, std::string& error);

}  // namespace service
