/*
 * Compares the request rates of two setups under the same load and prints one line for each
 * comparison. rate turns one load run into a figure, alternate gathers the figures of both sides
 * round by round, and printRatio reduces them to medians and ratios. printRatios first sets the
 * service against its static file and against nginx, then times pings into stores of different
 * sizes, in SQLite and then in PostgreSQL. Its result tells whether the rounds gave usable rates;
 * the targets are printed, not checked.
 */
#include "service_ratios.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <optional>

#include "load_client.h"
#include "server/nginx_front.h"
#include "server/postgres_cluster.h"

namespace service_bench {

namespace {

constexpr int REQUESTS = 20000;
constexpr int ROUNDS = 9;
constexpr int INSTALLATIONS = 1000;  // in the seed file
constexpr std::int64_t FEW_PINGS = 1000;
constexpr std::int64_t YEAR_S = 365 * 86400;

// Ids run from 1 to 1000 and wrap: i = 999 asks for 1000, i = 1000 for 1 again. They are the q
// numbers of the seed file, so INSTALLATIONS must not exceed the number stored there.
std::string dataTarget(int i) { return "/api/init/" + std::to_string(1 + i % INSTALLATIONS) + "?model=PC&locale=en"; }

std::string fileTarget(int) { return "/index.html"; }

std::string pingTarget(int i) {
    return "/cgi-bin/zjump.pl?DATA1=analytics&DATA2=P_KT_GAME1&UID=880ratio-" + std::to_string(i);
}

// Requests a second; 0 when more than one in a hundred failed (each
// failure is said).
double rate(int port, const std::function<std::string(int)>& target, bool anyBody = false) {
    const Figures f = load(port, REQUESTS, target, nullptr, anyBody);
    if (f.errors > 0)
        std::printf("  (%d of %d requests such as %s were not answered 200)\n", f.errors, REQUESTS,
                    target(0).substr(0, 40).c_str());
    // REQUESTS / 100 is 200, so 199 errors still give a rate and 200 give 0, which
    // Rounds::measured takes as a failed round.
    return f.errors < REQUESTS / 100 ? f.perSecond : 0;
}

// The rates of ours and of its baseline, a round each at a time.
struct Rounds {
    std::vector<double> ours, baseline;

    // False after a single round with rate 0, and also when there are no rounds, as when
    // pingRounds could not fill a store.
    bool measured() const {
        const auto positive = [](const std::vector<double>& v) {
            return !v.empty() && std::all_of(v.begin(), v.end(), [](double r) { return r > 0; });
        };
        return positive(ours) && positive(baseline);
    }
};

// Measures `ours` and `baseline` ROUNDS times each (`round` from 0), in
// turn, the first of each round the other one's first of the round before,
// so a machine that grows busier or quieter weighs on both alike.
Rounds alternate(const std::function<double(int round)>& ours, const std::function<double(int round)>& baseline) {
    Rounds rounds;
    for (int round = 0; round < ROUNDS; ++round) {
        // Both vectors gain one entry a round whichever side goes first, so the same index means
        // the same round; printRatio relies on that.
        if (round % 2 == 0) rounds.ours.push_back(ours(round));
        rounds.baseline.push_back(baseline(round));
        if (round % 2 == 1) rounds.ours.push_back(ours(round));
    }
    return rounds;
}

// Takes a copy because sorting must not disturb the caller's round order. Nine rounds give v[4];
// 10, 20, 30, 40 give 25.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// "30512 [29013-31877]": the median and the range of rates.
std::string spread(const std::vector<double>& v) {
    if (v.empty()) return "-";
    char text[64];
    const auto [least, most] = std::minmax_element(v.begin(), v.end());
    std::snprintf(text, sizeof text, "%.0f [%.0f-%.0f]", median(v), *least, *most);
    return text;
}

// "[0.92-0.98]": the range of ratios.
std::string range(const std::vector<double>& v) {
    if (v.empty()) return "-";
    char text[64];
    const auto [least, most] = std::minmax_element(v.begin(), v.end());
    std::snprintf(text, sizeof text, "[%.2f-%.2f]", *least, *most);
    return text;
}

void printRatio(const std::string& what, const Rounds& r, const std::string& target) {
    std::vector<double> ratios;
    // The bracketed range comes from ratios within a round, while the main figure divides the
    // medians. For ours 90, 100, 110 and baseline 100, 100, 200 that is 1.00 with [0.55-1.00].
    for (std::size_t i = 0; i < r.ours.size() && i < r.baseline.size(); ++i)
        ratios.push_back(r.baseline[i] > 0 ? r.ours[i] / r.baseline[i] : 0);
    const double baseline = median(r.baseline);
    // The column widths match the heading that printRatios prints; change both together.
    std::printf("%-52s %21s %21s %5.2f %-11s  %s\n", what.c_str(), spread(r.ours).c_str(), spread(r.baseline).c_str(),
                baseline > 0 ? median(r.ours) / baseline : 0, range(ratios).c_str(), target.c_str());
}

// Adds `count` pings of the last year to the SQLite store `db` directly, in
// one transaction: a store that has been taking pings for a long time.
bool addSqlitePings(const std::string& db, std::int64_t count) {
    sqlite3* handle = nullptr;
    if (sqlite3_open(db.c_str(), &handle) != SQLITE_OK) return false;
    // The tables must exist already. One transaction for all rows spares SQLite a commit for each.
    bool done = sqlite3_exec(handle, "BEGIN; INSERT OR IGNORE INTO events (name) VALUES ('P_KT_GAME1');", nullptr,
                             nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    done = done && sqlite3_prepare_v2(handle,
                                      "INSERT INTO pings (time, event, uid) VALUES (?1, (SELECT id FROM events "
                                      "WHERE name = 'P_KT_GAME1'), ?2)",
                                      -1, &insert, nullptr) == SQLITE_OK;
    const std::int64_t start = std::int64_t(std::time(nullptr)) - YEAR_S;
    for (std::int64_t i = 0; done && i < count; ++i) {
        const std::string uid = "880seed-" + std::to_string(i % 100000);
        // Spreads the times evenly over the year: with count 1000, i = 500 lies 15 768 000 seconds
        // after start. The multiplication comes first because YEAR_S / count is cut to 3 for 10
        // 000 000 pings, which would end the series about 18 days early.
        sqlite3_bind_int64(insert, 1, start + i * YEAR_S / count);
        // SQLITE_TRANSIENT makes SQLite copy the text: uid dies with this pass, while a binding
        // outlives sqlite3_reset.
        sqlite3_bind_text(insert, 2, uid.data(), int(uid.size()), SQLITE_TRANSIENT);
        done = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    // Finalizing comes before sqlite3_close, which refuses a handle with an open statement; a null
    // insert does no harm. After a failure COMMIT is skipped, and closing rolls the rows back.
    sqlite3_finalize(insert);
    done = done && sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(handle);
    return done;
}

// The same for a PostgreSQL store: the tables of the year's months, as the
// service makes them month by month, then the pings in one statement.
bool addPostgresPings(service::testing::PostgresCluster& cluster, const std::string& url, std::int64_t count) {
    const std::string n = std::to_string(count);
    // date_trunc follows the session's time zone, hence UTC first. The series includes both ends,
    // so June to June makes 13 partitions; a ping whose month had none would fail the insert. IF
    // NOT EXISTS passes over a month that is already there. The 0::bigint keeps i * YEAR_S in 64
    // bits: as a 32-bit integer it would overflow from i = 69.
    const std::string sql =
        "SET TIME ZONE 'UTC'; SET client_min_messages = warning;"
        "DO $$ DECLARE month timestamptz; BEGIN "
        "FOR month IN SELECT generate_series(date_trunc('month', now() - interval '1 year'), "
        "date_trunc('month', now()), interval '1 month') LOOP "
        "EXECUTE format('CREATE TABLE IF NOT EXISTS %I PARTITION OF pings FOR VALUES FROM (%s) TO (%s)', "
        "'pings_' || to_char(month, 'YYYY_MM'), extract(epoch FROM month)::bigint, "
        "extract(epoch FROM month + interval '1 month')::bigint); END LOOP; END $$;"
        "INSERT INTO events (name) VALUES ('P_KT_GAME1') ON CONFLICT DO NOTHING;"
        "INSERT INTO pings (time, event, uid) SELECT extract(epoch FROM now())::bigint - " +
        std::to_string(YEAR_S) + " + i * " + std::to_string(YEAR_S) + " / " + n +
        ", (SELECT id FROM events WHERE name = 'P_KT_GAME1'), '880seed-' || (i % 100000) "
        "FROM generate_series(0::bigint, " +
        n +
        " - 1) AS i;"
        "ANALYZE pings;";
    cluster.query(url, sql);
    // The count decides success, so the database must hold no pings beforehand; a failed insert
    // shows as a different number.
    return cluster.query(url, "SELECT count(*) FROM pings") == n + "\n";
}

// Pings into a store holding `manyPings` against one holding FEW_PINGS,
// each store made and filled by `fill(size)` (its --db, or empty when that
// failed).
Rounds pingRounds(const RatioSettings& s, const std::function<std::string(std::int64_t size)>& fill) {
    // Both stores are filled before either service starts, so no filling runs during a
    // measurement.
    const std::string few = fill(FEW_PINGS), many = fill(s.manyPings);
    if (few.empty() || many.empty()) return {};
    // Both services share one set of cores, which keeps the comparison even: alternate loads one
    // of them at a time.
    Service fewer(s.program, s.folder, few, {}, s.cores.services[0]);
    Service more(s.program, s.folder, many, {}, s.cores.services[0]);
    // Shared by both sides: in round 0 the fuller store gets 0 to 19999 and the other 20000 to
    // 39999.
    int sent = 0;  // each ping with a UID of its own
    const auto pings = [&](Service& service) {
        return [&](int) {
            const int first = sent;
            sent += REQUESTS;
            // first is captured by value, as sent has already moved on to the next round's start.
            return rate(service.port(), [first](int i) { return pingTarget(first + i); });
        };
    };
    return alternate(pings(more), pings(fewer));
}

}  // namespace

bool printRatios(const RatioSettings& s) {
    using service::testing::NginxFront;
    const std::filesystem::path web = s.folder / "ratio-web";
    std::filesystem::create_directories(web);
    std::ofstream(web / "index.html") << "<!doctype html><title>Fruit Bears</title>" << std::string(2000, ' ');
    std::printf("\nside by side, requests/s: the median [least-most] of %d rounds, ours and the baseline in turn\n",
                ROUNDS);
    std::printf("%-52s %21s %21s %5s %-11s  %s\n", "", "ours", "baseline", "ratio", "[by round]", "target");
    bool measured = true;
    if (!NginxFront::installed()) {
        std::cerr << "service_load: nginx is not installed (scripts/setup installs it)\n";
        return false;
    }

    // The service's data request and the same server's static file, then
    // both before nginx.
    const std::string shared = (s.folder / "ratio-shared.db").string();
    {
        // The constructor returns once this process listens or has failed, and only then does the
        // second one open the same store. Only this one gets --web, so static file requests go to
        // its port.
        Service one(s.program, s.folder, shared, {"--import", s.seed.string(), "--web", web.string()},
                    s.cores.services[0]);
        Service other(s.program, s.folder, shared, {}, s.cores.services[1]);
        if (one.port() == 0 || other.port() == 0) return false;
        // Both sides ask the same process on the same cores, so the ratio shows the cost of the
        // data request itself. The file needs anyBody, since the page has no "error" field for
        // load to look for.
        const Rounds api = alternate([&](int) { return rate(one.port(), dataTarget); },
                                     [&](int) { return rate(one.port(), fileTarget, true); });
        printRatio("service data request / its static file", api, "at least 0.5");
        measured = measured && api.measured();

        // nginx serving the files on the service's cores, a worker for each;
        // nginx before both processes on cores of its own.
        std::optional<NginxFront> files, front;
        std::filesystem::create_directories(s.folder / "nginx-files");
        std::filesystem::create_directories(s.folder / "nginx-front");
        {
            // The pin lasts only while nginx starts: its processes inherit these cores, and the
            // thread is back on its former ones before rate starts the client threads.
            const PinnedTo besideTheService(s.cores.services[0]);
            // nginx gets as many workers as one service process has cores, 2 when pinned; 0 is
            // passed when there is no plan to match.
            files.emplace(s.folder / "nginx-files", web, std::vector<int>{one.port(), other.port()},
                          s.cores.pinned ? s.cores.coresEach : 0);
        }
        {
            const PinnedTo onItsOwn(s.cores.nginx);
            front.emplace(s.folder / "nginx-front", web, std::vector<int>{one.port(), other.port()},
                          s.cores.pinned ? s.cores.nginx.count() : 0);
        }
        if (!files->error().empty() || !front->error().empty()) {
            std::cerr << "service_load: " << files->error() << front->error() << "\n";
            return false;
        }
        // nginx shares its cores with the service process it is compared with, and the two are
        // loaded in turn, not together.
        const Rounds file = alternate([&](int) { return rate(one.port(), fileTarget, true); },
                                      [&](int) { return rate(files->port(), fileTarget, true); });
        printRatio("service static file / nginx's" + std::string(s.cores.pinned ? " (as many cores)" : ""), file,
                   "at least 0.8, or nginx serves the files: it does in packaging/nginx");
        // This local hides the spread function until the block ends. When pinned, two processes on
        // 4 cores stand against one on 2, with nginx on 4 more.
        const Rounds spread = alternate([&](int) { return rate(front->port(), dataTarget); },
                                        [&](int) { return rate(one.port(), dataTarget); });
        printRatio("nginx before 2 processes / 1 process (data request)", spread,
                   s.cores.pinned ? "at least 1.6 on 4 or more cores: " + std::to_string(2 * s.cores.coresEach) +
                                        " against " + std::to_string(s.cores.coresEach)
                                  : "at least 1.6 on 4 or more cores (unpinned here)");
        measured = measured && file.measured() && spread.measured();
    }

    // Pings into a store holding many against one holding few.
    const std::string many = std::to_string(s.manyPings);
    int made = 0;
    // Each store is a new file, numbered by made. A Service is started on it and stopped again
    // first, so that the service creates the tables addSqlitePings inserts into; an empty string
    // tells pingRounds that filling failed.
    const Rounds sqlite = pingRounds(s, [&](std::int64_t size) {
        const std::string db = (s.folder / ("ratio-pings-" + std::to_string(++made) + ".db")).string();
        { Service schema(s.program, s.folder, db, {}); }
        return addSqlitePings(db, size) ? db : std::string();
    });
    printRatio("pings with " + many + " stored / with 1 000 (SQLite)", sqlite, "at least 0.9");
    measured = measured && sqlite.measured();

    std::string why;
    service::testing::PostgresCluster* cluster = nullptr;
    {
        // The cores are free again, as both nginx instances ended with the block above. A server
        // started by this call inherits them.
        const PinnedTo onItsOwn(s.cores.nginx);
        cluster = service::testing::PostgresCluster::shared(why);
    }
    if (!cluster) {
        std::cerr << "service_load: " << why << "\n";
        return false;
    }
    // As for SQLite, but each size gets a database of its own in the one cluster, again opened
    // once by the service before the pings go in.
    const Rounds postgres = pingRounds(s, [&](std::int64_t size) {
        const std::string url = cluster->newDatabase();
        { Service schema(s.program, s.folder, url, {}); }
        return addPostgresPings(*cluster, url, size) ? url : std::string();
    });
    printRatio("pings with " + many + " stored / with 1 000 (PostgreSQL)", postgres, "at least 0.9");
    // A rate of 0 in any comparison makes this false; a ratio below its target does not.
    return measured && postgres.measured();
}

}  // namespace service_bench
