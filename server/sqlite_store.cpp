/*
 * Keeps installations, pings, clicks and import records in SQLite behind the Store interface. An
 * operation takes a Connection from the pool, waits for a WriteTurn if it is going to write, and
 * runs cached statements through Statement, which resets them on leaving scope. Event names become
 * ids through events_, which calls back into eventId; that takes a connection and a turn of its
 * own, so callers fetch ids before they take either. openSqliteStore brings the schema up to date
 * before it starts the thread that moves a file store's journal into the database.
 */
#include "server/sqlite_store.h"

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "server/connection_pool.h"
#include "server/event_names.h"
#include "server/log_line.h"
#include "server/transaction.h"

namespace service {

namespace {

// One step of the schema each; PRAGMA user_version counts the steps done.
const char* const MIGRATIONS[] = {
    R"(CREATE TABLE installations (
         q INTEGER PRIMARY KEY AUTOINCREMENT,
         uid INTEGER NOT NULL UNIQUE,
         device_id TEXT NOT NULL,
         app_id TEXT NOT NULL,
         hash_seed INTEGER NOT NULL,
         registered INTEGER NOT NULL DEFAULT 0,
         email TEXT NOT NULL DEFAULT '',
         model TEXT NOT NULL DEFAULT '',
         locale TEXT NOT NULL DEFAULT '',
         UNIQUE (device_id, app_id));
       CREATE TABLE events (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);
       CREATE TABLE pings (time INTEGER NOT NULL, event INTEGER NOT NULL, uid TEXT NOT NULL);
       CREATE INDEX pings_by_time ON pings (time);
       CREATE TABLE clicks (time INTEGER NOT NULL, q INTEGER NOT NULL, notify_id INTEGER NOT NULL);
       CREATE TABLE imports (digest TEXT PRIMARY KEY, time INTEGER NOT NULL);)",
    // A row the health check writes.
    "CREATE TABLE health (id INTEGER PRIMARY KEY, time INTEGER NOT NULL);",
};
// Two entries make this 2. A file that has counted a step skips it for good, so a schema change
// has to be a new entry at the end; editing an old one would not reach existing files.
constexpr int SCHEMA_VERSION = int(std::size(MIGRATIONS));
// Threads of this process wait for the write lock on a mutex, other
// processes on the same file and a statement's own work are waited for, at
// most this long each; then the store is called unavailable.
constexpr int BUSY_TIMEOUT_MS = 2000;
constexpr auto STATEMENT_TIMEOUT = std::chrono::milliseconds(BUSY_TIMEOUT_MS);
constexpr auto MAINTENANCE_TIMEOUT = std::chrono::milliseconds(std::chrono::minutes(30));
constexpr auto CHECKPOINT_INTERVAL = std::chrono::milliseconds(500);
// About 64 MiB of journal, in pages of 4 KiB.
constexpr int MOST_JOURNAL_PAGES = 16384;
// Statement::installation reads these by position and import binds them as ?1 to ?9, so a change
// of order or number here must be made in both places.
constexpr const char* INSTALLATION_COLUMNS = "q, uid, device_id, app_id, hash_seed, registered, email, model, locale";

class Connection;

// A prepared statement of a connection, reset when done with.
class Statement {
public:
    // Borrows `statement` from the connection's cache and does not finalize it. Two live objects
    // for the same SQL would share one sqlite3_stmt and disturb each other's rows and bindings.
    Statement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
    ~Statement() {
        // A statement left in the middle of its rows would keep its read transaction open, and a
        // cached one can't be bound again until it is reset. Clearing the bindings also lets go of
        // the copied texts.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value) {
        check(sqlite3_bind_int64(statement_, index, value));
        return *this;
    }
    Statement& bind(int index, const std::string& value) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so `value` may be gone by the time
        // step runs.
        check(sqlite3_bind_text(statement_, index, value.data(), int(value.size()), SQLITE_TRANSIENT));
        return *this;
    }
    /// True while there is a row to read.
    bool step() {
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW) return true;
        if (result == SQLITE_DONE) return false;
        check(result);
        return false;
    }
    std::int64_t number(int column) { return sqlite3_column_int64(statement_, column); }
    std::string text(int column) {
        // The text is fetched before its length, because the fetch may convert the value and so
        // change its byte count. A NULL column gives an empty string, and a NUL inside the text
        // survives because the length is passed on.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return bytes ? std::string(bytes, std::size_t(sqlite3_column_bytes(statement_, column))) : std::string();
    }
    Installation installation() {
        return {number(0), number(1), text(2), text(3), number(4), number(5) != 0, text(6), text(7), text(8)};
    }

private:
    void check(int result) {
        if (result != SQLITE_OK) throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db_));
    }

    sqlite3* db_;
    sqlite3_stmt* statement_;
};

// One connection with its prepared statements; used by one thread at a time.
class Connection {
public:
    explicit Connection(const std::string& path) {
        // NOMUTEX turns off SQLite's own locking of the connection, so the rule of one thread at a
        // time is what protects it.
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        // An empty path opens a private database in memory, one for each connection that does so.
        const int opened = sqlite3_open_v2(path.empty() ? ":memory:" : path.c_str(), &db_, flags, nullptr);
        if (opened != SQLITE_OK) {
            // SQLite usually hands back a handle even when opening fails. The message belongs to
            // that handle, so it is copied before the close, and the close is done here because
            // the destructor does not run for a constructor that throws.
            const std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
            sqlite3_close(db_);
            throw StoreError("cannot open " + path + ": " + why);
        }
        sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
        // A statement running past its deadline is interrupted.
        sqlite3_progress_handler(
            db_, 1000,
            [](void* deadline) {
                return std::chrono::steady_clock::now() > *static_cast<std::chrono::steady_clock::time_point*>(deadline)
                           ? 1
                           : 0;
            },
            &deadline_);
        // In WAL mode a commit is written to the journal before it returns,
        // so a killed process loses nothing it acknowledged; the journal is
        // flushed to the disk at checkpoints, not at every commit, which
        // are the store's own thread's work (startCheckpoints).
        const char* settings =
            path.empty() ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0";
        // deadline_ still holds its initial time_point::max() here, so the progress handler can't
        // interrupt these settings.
        if (sqlite3_exec(db_, settings, nullptr, nullptr, nullptr) != SQLITE_OK) {
            const std::string why = sqlite3_errmsg(db_);
            sqlite3_close(db_);
            throw StoreError("cannot open " + path + ": " + why);
        }
    }
    ~Connection() {
        // Statements go first: sqlite3_close refuses to close a connection that still has
        // unfinalized ones.
        for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
        sqlite3_close(db_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Each statement from now on (from its preparing to its last row) must
    /// finish within `timeout`.
    void allow(std::chrono::milliseconds timeout) { timeout_ = timeout; }

    /// The statement for `sql`, prepared on first use.
    Statement prepared(const std::string& sql) {
        // The clock starts at preparing, not at the first step, so a caller that holds a Statement
        // for long uses up its time. The deadline belongs to the connection: preparing a second
        // statement also moves it for the first.
        deadline_ = std::chrono::steady_clock::now() + timeout_;
        // The reference points into the map, so a successful prepare fills the cache entry
        // directly. After a failure the empty entry is erased again.
        sqlite3_stmt*& statement = statements_[sql];
        if (!statement && sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
            statements_.erase(sql);
            throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db_));
        }
        return Statement(db_, statement);
    }
    /// Runs `sql` (one or more statements without results).
    void run(const std::string& sql) {
        deadline_ = std::chrono::steady_clock::now() + timeout_;
        char* message = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            // sqlite3_exec allocates `message`, so it is copied into `why` and freed before the
            // throw.
            const std::string why = message ? message : sqlite3_errmsg(db_);
            sqlite3_free(message);
            throw StoreError("sqlite: " + why);
        }
    }
    // Rows touched by the last INSERT, UPDATE or DELETE finished on this connection. Callers read
    // it before they run another write or give the connection back.
    std::int64_t changes() const { return sqlite3_changes64(db_); }
    /// Runs a checkpoint of `mode`; the pages left in the journal.
    int checkpoint(int mode) {
        int journalPages = 0, copied = 0;
        const int result = sqlite3_wal_checkpoint_v2(db_, nullptr, mode, &journalPages, &copied);
        // SQLITE_BUSY is no error here: readers or another checkpoint kept this one from
        // finishing, and a later round can go on. The page count SQLite gives covers the whole
        // journal, including pages already copied.
        if (result != SQLITE_OK && result != SQLITE_BUSY)
            throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db_));
        return journalPages;
    }

private:
    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*> statements_;
    std::chrono::milliseconds timeout_ = STATEMENT_TIMEOUT;
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
};

// Lets the statements of `c` take long while it lives (import, export and
// trimming, which go through every row).
class Unhurried {
public:
    explicit Unhurried(Connection& c) : c_(c) { c_.allow(MAINTENANCE_TIMEOUT); }
    // Goes back to the usual limit, not to the one found, so these objects must not be nested.
    // Declared after the connection, it runs before the connection returns to the pool, and the
    // next user gets the short limit again.
    ~Unhurried() { c_.allow(STATEMENT_TIMEOUT); }
    Unhurried(const Unhurried&) = delete;
    Unhurried& operator=(const Unhurried&) = delete;

private:
    Connection& c_;
};

// The error passed to each pool_.take call below.
const StoreError BUSY("sqlite: every connection is busy");

// The turn of one thread of this process to write, waited for at most
// BUSY_TIMEOUT_MS.
class WriteTurn {
public:
    explicit WriteTurn(std::timed_mutex& lock) : lock_(lock) {
        // The mutex is not recursive: a method that holds a turn must not call one that takes a
        // turn. When the constructor throws, the destructor does not run, so a lock that was not
        // obtained is not unlocked.
        if (!lock_.try_lock_for(STATEMENT_TIMEOUT)) throw StoreError("sqlite: the database is busy");
    }
    ~WriteTurn() { lock_.unlock(); }
    WriteTurn(const WriteTurn&) = delete;
    WriteTurn& operator=(const WriteTurn&) = delete;

private:
    std::timed_mutex& lock_;
};

// Methods that need both take the connection first and the write turn second. Locals unwind in
// reverse, so the turn is free again before the connection goes back.
class SqliteStore final : public Store {
public:
    explicit SqliteStore(const std::string& path)
        : pool_([path] { return std::make_unique<Connection>(path); }, path.empty() ? 1 : MOST_STORE_CONNECTIONS),
          events_([this](const std::string& name) { return eventId(name); }) {}

    ~SqliteStore() override {
        {
            // Setting the flag under the mutex keeps the thread from missing it between its test
            // and its wait. A checkpoint in progress holds this mutex, so closing the store waits
            // for it to end.
            std::lock_guard<std::mutex> lock(checkpointMutex_);
            stopping_ = true;
        }
        checkpointDue_.notify_all();
        // The thread uses pool_ and writeLock_, so it must be over before the members are
        // destroyed. A store in memory has no such thread, hence the test.
        if (checkpointer_.joinable()) checkpointer_.join();
    }

    // Copies the journal into the database file on a thread of its own, so
    // no request waits while the disk is flushed.
    void startCheckpoints() {
        checkpointer_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(checkpointMutex_);
            // wait_for returns the predicate's value: false when the interval has passed, which
            // runs a checkpoint, and true once stopping_ is set, which ends the thread.
            while (!checkpointDue_.wait_for(lock, CHECKPOINT_INTERVAL, [this] { return stopping_; })) {
                try {
                    checkpoint();
                } catch (const StoreError& e) {
                    printLine(std::string("store: checkpoint failed: ") + e.what());
                }
            }
        });
    }

    // Brings the schema up to date; the error of a file that is no store.
    void prepare(bool inMemory) {
        auto c = pool_.take(BUSY);
        // Read before anything is changed, so a file with a newer schema is refused before its
        // journal mode is touched.
        const std::int64_t found = schemaVersion(*c);
        if (found > SCHEMA_VERSION)
            throw StoreError("its schema (" + std::to_string(found) + ") is newer than this service knows (" +
                             std::to_string(SCHEMA_VERSION) + ")");
        // SQLite can't switch to WAL inside a transaction, so this comes before BEGIN.
        if (!inMemory) c->run("PRAGMA journal_mode=WAL");
        if (found == SCHEMA_VERSION) return;
        const WriteTurn turn(writeLock_);
        Transaction<Connection> transaction(*c, "BEGIN IMMEDIATE");
        // The version is read again under the write lock, as another process may have migrated the
        // file since `found` was read. From version 1 just MIGRATIONS[1] runs; from 0 both do. The
        // new version is written in the same transaction, so the steps and their count take effect
        // together.
        for (std::int64_t step = schemaVersion(*c); step < SCHEMA_VERSION; ++step) c->run(MIGRATIONS[step]);
        c->run("PRAGMA user_version=" + std::to_string(SCHEMA_VERSION));
        transaction.commit();
    }

    Installation installationFor(const std::string& deviceId, const std::string& appId,
                                 std::int64_t hashSeed) override {
        auto c = pool_.take(BUSY);
        // A known device is answered by a read alone, without waiting for the write turn.
        if (std::optional<Installation> known = byDevice(*c, deviceId, appId)) return *known;
        {
            const WriteTurn turn(writeLock_);
            // The first uid is 1001: max(uid) over an empty table is NULL, coalesce makes it 1000,
            // and 1 is added. WHERE true is there for the parser, which would otherwise take ON
            // for the start of a join condition.
            c->prepared(std::string("INSERT INTO installations (uid, device_id, app_id, hash_seed) "
                                    "SELECT coalesce(max(uid), 1000) + 1, ?1, ?2, ?3 FROM installations WHERE true "
                                    "ON CONFLICT (device_id, app_id) DO NOTHING"))
                .bind(1, deviceId)
                .bind(2, appId)
                .bind(3, hashSeed)
                .step();
        }
        // Reading back covers the race too: if another thread or process added the pair after the
        // first look, the insert did nothing and its row is returned, with its hash_seed and not
        // the one passed in.
        if (std::optional<Installation> made = byDevice(*c, deviceId, appId)) return *made;
        throw StoreError("sqlite: the installation just made is not there");
    }

    std::optional<Installation> find(std::int64_t q) override {
        auto c = pool_.take(BUSY);
        Statement s = c->prepared(std::string("SELECT ") + INSTALLATION_COLUMNS + " FROM installations WHERE q = ?1");
        s.bind(1, q);
        return s.step() ? std::optional<Installation>(s.installation()) : std::nullopt;
    }

    void reportDevice(std::int64_t q, const std::string& model, const std::string& locale) override {
        auto c = pool_.take(BUSY);
        const WriteTurn turn(writeLock_);
        // An unknown q matches no row, and the call ends without an error.
        c->prepared("UPDATE installations SET model = ?2, locale = ?3 WHERE q = ?1")
            .bind(1, q)
            .bind(2, model)
            .bind(3, locale)
            .step();
    }

    bool registerEmail(std::int64_t q, const std::string& email) override {
        auto c = pool_.take(BUSY);
        const WriteTurn turn(writeLock_);
        c->prepared("UPDATE installations SET registered = 1, email = ?2 WHERE q = ?1")
            .bind(1, q)
            .bind(2, email)
            .step();
        // False means that no installation has this q. SQLite counts matched rows even if their
        // values stay the same, so registering the same email again still gives true.
        return c->changes() > 0;
    }

    void addPing(const Ping& ping) override {
        // Comes before the take because eventId may need a connection itself, and the pool of a
        // store in memory has just one.
        const std::int64_t event = events_.idOf(ping.event);
        auto c = pool_.take(BUSY);
        const WriteTurn turn(writeLock_);
        insertPing(*c, ping.time, event, ping.uid);
    }

    void addClick(const NoticeClick& click) override {
        auto c = pool_.take(BUSY);
        const WriteTurn turn(writeLock_);
        insertClick(*c, click);
    }

    std::int64_t trimPings(std::int64_t time) override {
        auto c = pool_.take(BUSY);
        const Unhurried unhurried(*c);
        const WriteTurn turn(writeLock_);
        // A ping of exactly `time` stays.
        c->prepared("DELETE FROM pings WHERE time < ?1").bind(1, time).step();
        return c->changes();
    }

    void prepareAhead() override {}

    // A write, so a database that can be read but not written (a full
    // disk) is found unhealthy.
    bool healthy() override {
        try {
            auto c = pool_.take(BUSY);
            const WriteTurn turn(writeLock_);
            // Row 1 is written over and over, so the table stays at one row however often this
            // runs.
            c->prepared(
                 "INSERT INTO health (id, time) VALUES (1, strftime('%s', 'now')) "
                 "ON CONFLICT (id) DO UPDATE SET time = excluded.time")
                .step();
            return c->changes() == 1;
        } catch (const StoreError&) {
            return false;
        }
    }

    bool import(const StoreData& data, const std::string& digest) override {
        std::vector<std::int64_t> eventIds;
        // eventIds[n] belongs to data.pings[n]. Names are stored outside the transaction below, so
        // new ones remain in the events table even if the import fails or was done before.
        for (const Ping& ping : data.pings) eventIds.push_back(events_.idOf(ping.event));
        auto c = pool_.take(BUSY);
        const Unhurried unhurried(*c);
        const WriteTurn turn(writeLock_);
        // IMMEDIATE takes the write lock at once, so no other process can import the same digest
        // between the check and the insert at the end.
        Transaction<Connection> transaction(*c, "BEGIN IMMEDIATE");
        Statement seen = c->prepared("SELECT 1 FROM imports WHERE digest = ?1");
        if (seen.bind(1, digest).step()) return false;
        for (const Installation& i : data.installations) {
            c->prepared(std::string("INSERT INTO installations (") + INSTALLATION_COLUMNS +
                        ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) ON CONFLICT DO NOTHING")
                .bind(1, i.q)
                .bind(2, i.uid)
                .bind(3, i.deviceId)
                .bind(4, i.appId)
                .bind(5, i.hashSeed)
                .bind(6, i.registered ? 1 : 0)
                .bind(7, i.email)
                .bind(8, i.model)
                .bind(9, i.locale)
                .step();
            // No change means that q, uid or the device and app pair is already taken. The import
            // goes on if it is the same installation, whose stored row is kept, and otherwise
            // throws before the commit.
            if (c->changes() == 0) expectSame(*c, i);
        }
        for (std::size_t n = 0; n < data.pings.size(); ++n)
            insertPing(*c, data.pings[n].time, eventIds[n], data.pings[n].uid);
        for (const NoticeClick& click : data.clicks) insertClick(*c, click);
        // q goes on after the highest the earlier store handed out.
        c->prepared("UPDATE sqlite_sequence SET seq = max(seq, ?1) WHERE name = 'installations'")
            .bind(1, data.nextQ - 1)
            .step();
        // Recorded in the same transaction as the data, so a digest is marked as seen exactly when
        // its rows are stored.
        c->prepared("INSERT INTO imports (digest, time) VALUES (?1, strftime('%s', 'now'))").bind(1, digest).step();
        transaction.commit();
        return true;
    }

    StoreData exportAll() override {
        StoreData data;
        auto c = pool_.take(BUSY);
        const Unhurried unhurried(*c);
        // One read transaction gives all the queries the same state of the database without
        // holding up writers. While it is open, a checkpoint can't empty the journal.
        Transaction<Connection> snapshot(*c, "BEGIN");
        Statement installations =
            c->prepared(std::string("SELECT ") + INSTALLATION_COLUMNS + " FROM installations ORDER BY q");
        while (installations.step()) data.installations.push_back(installations.installation());
        Statement next =
            c->prepared("SELECT coalesce((SELECT seq FROM sqlite_sequence WHERE name = 'installations'), 0)");
        // seq is the highest q handed out so far: 57 gives a nextQ of 58, and import turns that
        // back into 57. With no installation ever made it is 0, and nextQ is 1.
        if (next.step()) data.nextQ = next.number(0) + 1;
        Statement pings = c->prepared(
            "SELECT pings.time, events.name, pings.uid FROM pings JOIN events ON events.id = pings.event "
            "ORDER BY pings.rowid");
        while (pings.step()) data.pings.push_back({pings.number(0), pings.text(1), pings.text(2)});
        Statement clicks = c->prepared("SELECT time, q, notify_id FROM clicks ORDER BY rowid");
        while (clicks.step()) data.clicks.push_back({clicks.number(0), clicks.number(1), clicks.number(2)});
        snapshot.commit();
        return data;
    }

private:
    // A checkpoint that waits for nobody; when readers kept it from
    // finishing until the journal grew large, one that waits for them and
    // empties the journal, with this process's writers held back meanwhile.
    void checkpoint() {
        auto c = pool_.take(BUSY);
        const int journalPages = c->checkpoint(SQLITE_CHECKPOINT_PASSIVE);
        // Up to 16384 pages the journal is left as it is, since later commits can reuse its space
        // once readers have moved on.
        if (journalPages <= MOST_JOURNAL_PAGES) return;
        const WriteTurn turn(writeLock_);
        // Waits for readers up to the busy timeout. If they are still there,
        // Connection::checkpoint accepts the SQLITE_BUSY and the next round tries again.
        c->checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
    }

    static std::int64_t schemaVersion(Connection& c) {
        Statement version = c.prepared("PRAGMA user_version");
        version.step();
        return version.number(0);
    }

    std::optional<Installation> byDevice(Connection& c, const std::string& deviceId, const std::string& appId) {
        Statement s = c.prepared(std::string("SELECT ") + INSTALLATION_COLUMNS +
                                 " FROM installations WHERE device_id = ?1 AND app_id = ?2");
        // The UNIQUE constraint on the pair allows one row at most, so a single step is enough.
        s.bind(1, deviceId).bind(2, appId);
        return s.step() ? std::optional<Installation>(s.installation()) : std::nullopt;
    }

    // An imported installation that was not added must be stored already as it is.
    void expectSame(Connection& c, const Installation& i) {
        Statement s = c.prepared(std::string("SELECT ") + INSTALLATION_COLUMNS + " FROM installations WHERE q = ?1");
        s.bind(1, i.q);
        // Compares q, uid, device and app only; the other columns may differ. A missing row is a
        // clash as well: importing q 7 with uid 1007 when q 9 already has that uid adds nothing,
        // and then no row with q 7 is found.
        if (!s.step() || s.number(1) != i.uid || s.text(2) != i.deviceId || s.text(3) != i.appId)
            throw StoreError("installation " + std::to_string(i.q) + " clashes with one already stored");
    }

    void insertPing(Connection& c, std::int64_t time, std::int64_t event, const std::string& uid) {
        c.prepared("INSERT INTO pings (time, event, uid) VALUES (?1, ?2, ?3)")
            .bind(1, time)
            .bind(2, event)
            .bind(3, uid)
            .step();
    }

    void insertClick(Connection& c, const NoticeClick& click) {
        c.prepared("INSERT INTO clicks (time, q, notify_id) VALUES (?1, ?2, ?3)")
            .bind(1, click.time)
            .bind(2, click.q)
            .bind(3, click.notifyId)
            .step();
    }

    std::int64_t eventId(const std::string& name) {
        auto c = pool_.take(BUSY);
        {
            // The turn covers just the insert. The name is UNIQUE, so whichever thread stored it
            // first, the read below finds the one id.
            const WriteTurn turn(writeLock_);
            c->prepared("INSERT INTO events (name) VALUES (?1) ON CONFLICT DO NOTHING").bind(1, name).step();
        }
        Statement s = c->prepared("SELECT id FROM events WHERE name = ?1");
        if (!s.bind(1, name).step()) throw StoreError("sqlite: the event just stored is not there");
        return s.number(0);
    }

    ConnectionPool<Connection> pool_;
    // Keeps this process's writers in line before they reach SQLite, whose busy timeout then
    // matters for locks held by other processes.
    std::timed_mutex writeLock_;
    // Its callback uses pool_ and writeLock_, which are declared above it and so outlive it.
    EventNames events_;
    std::mutex checkpointMutex_;
    std::condition_variable checkpointDue_;
    bool stopping_ = false;
    std::thread checkpointer_;
};

}  // namespace

std::unique_ptr<Store> openSqliteStore(const std::string& path, std::string& error) {
    try {
        auto store = std::make_unique<SqliteStore>(path);
        // A throw here destroys the store before any thread was started, and the caller gets null
        // with the reason in `error`.
        store->prepare(path.empty());
        if (!path.empty()) store->startCheckpoints();
        return store;
    } catch (const StoreError& e) {
        error = (path.empty() ? std::string("the store in memory") : path) + ": " + e.what();
        return nullptr;
    }
}

}  // namespace service
