#include "service_ratios.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <iostream>

#include "load_client.h"
#include "server/nginx_front.h"

namespace service_bench {

namespace {

constexpr int REQUESTS = 20000;
constexpr int INSTALLATIONS = 1000;  // in the seed file

std::string dataTarget(int i) { return "/api/init/" + std::to_string(1 + i % INSTALLATIONS) + "?model=PC&locale=en"; }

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
    return f.errors < REQUESTS / 100 ? f.perSecond : 0;
}

// Adds `count` pings of the last year to the SQLite store `db` directly, in
// one transaction: a store that has been taking pings for a long time.
bool addPings(const std::string& db, std::int64_t count) {
    sqlite3* handle = nullptr;
    if (sqlite3_open(db.c_str(), &handle) != SQLITE_OK) return false;
    bool done = sqlite3_exec(handle, "BEGIN; INSERT OR IGNORE INTO events (name) VALUES ('P_KT_GAME1');", nullptr,
                             nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    done = done && sqlite3_prepare_v2(handle,
                                      "INSERT INTO pings (time, event, uid) VALUES (?1, (SELECT id FROM events "
                                      "WHERE name = 'P_KT_GAME1'), ?2)",
                                      -1, &insert, nullptr) == SQLITE_OK;
    const std::int64_t start = std::int64_t(std::time(nullptr)) - 365 * 86400;
    for (std::int64_t i = 0; done && i < count; ++i) {
        const std::string uid = "880seed-" + std::to_string(i % 100000);
        sqlite3_bind_int64(insert, 1, start + i * 365 * 86400 / count);
        sqlite3_bind_text(insert, 2, uid.data(), int(uid.size()), SQLITE_TRANSIENT);
        done = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    done = done && sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(handle);
    return done;
}

void printRatio(const char* what, double ours, double baseline, const std::string& target) {
    std::printf("%-52s %9.0f %9.0f %6.2f  %s\n", what, ours, baseline, baseline > 0 ? ours / baseline : 0,
                target.c_str());
}

}  // namespace

bool printRatios(const RatioSettings& s) {
    using service::testing::NginxFront;
    const std::filesystem::path web = s.folder / "ratio-web";
    std::filesystem::create_directories(web);
    std::ofstream(web / "index.html") << "<!doctype html><title>Fruit Bears</title>" << std::string(2000, ' ');
    std::printf("\n%-52s %9s %9s %6s  %s\n", "side by side (requests/s)", "ours", "baseline", "ratio", "target");
    bool measured = true;

    // The service's data request and the same server's static file.
    const std::string shared = (s.folder / "ratio-shared.db").string();
    {
        Service one(s.program, s.folder, shared, {"--import", s.seed.string(), "--web", web.string()});
        Service other(s.program, s.folder, shared, {});
        if (one.port() == 0 || other.port() == 0) return false;
        const double api = rate(one.port(), dataTarget);
        const double file = rate(
            one.port(), [](int) { return std::string("/index.html"); }, true);
        printRatio("service data request / its static file", api, file, "at least 0.5");
        double nginxFile = 0, front = 0;
        if (NginxFront::installed()) {
            std::filesystem::create_directories(s.folder / "nginx");
            NginxFront nginx(s.folder / "nginx", web, {one.port(), other.port()});
            if (nginx.error().empty()) {
                nginxFile = rate(
                    nginx.port(), [](int) { return std::string("/index.html"); }, true);
                front = rate(nginx.port(), dataTarget);
            } else {
                std::cerr << "service_load: " << nginx.error() << "\n";
            }
        }
        measured = measured && nginxFile > 0 && front > 0;
        printRatio("service static file / nginx's", file, nginxFile,
                   "at least 0.8, or nginx serves the files: it does in packaging/nginx");
        printRatio(
            "nginx before 2 processes / 1 process (data request)", front, api,
            "at least 1.6 on 4 or more cores (" + std::to_string(std::thread::hardware_concurrency()) + " here)");
    }

    // Pings into a store holding many against one holding 1 000, each
    // measured twice in turn and the better taken, as other work on the
    // machine comes and goes.
    const std::int64_t sizes[] = {INSTALLATIONS, s.manyPings};
    double best[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        const std::string db = (s.folder / ("ratio-pings-" + std::to_string(side) + ".db")).string();
        { Service made(s.program, s.folder, db, {}); }
        if (!addPings(db, sizes[side])) {
            std::cerr << "service_load: cannot fill " << db << "\n";
            return false;
        }
    }
    for (int round = 0; round < 4; ++round) {
        const int side = round % 2;
        Service service(s.program, s.folder, (s.folder / ("ratio-pings-" + std::to_string(side) + ".db")).string(), {});
        best[side] =
            std::max(best[side], rate(service.port(), [round](int i) { return pingTarget(round * REQUESTS + i); }));
    }
    const double few = best[0], many = best[1];
    char what[64];
    std::snprintf(what, sizeof what, "pings with %lld stored / with 1 000 (SQLite)", (long long)s.manyPings);
    printRatio(what, many, few, "at least 0.9");
    return measured && few > 0 && many > 0;
}

}  // namespace service_bench
