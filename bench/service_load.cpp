// The load benchmark of fruitbears-service: 10 000 mixed requests (init of a
// new installation, data of a stored one, analytics ping) at 64 concurrent
// keep-alive connections on 127.0.0.1, with 1 000 and with 100 000
// installations stored beforehand, side by side in one run; then pings
// alone, and a kill -9 in the middle of a ping load followed by a restart on
// the same store; then the side-by-side ratios (service_ratios.h). The load
// and the service processes run on cores of their own (cpu_sets.h). Every
// request loop is bounded in count and time.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "load_client.h"
#include "service_ratios.h"

namespace {

using namespace service_bench;

constexpr int REQUESTS = 10000;
// The JSON store of before answered 31 pings a second under this load.
constexpr double EARLIER_PINGS_PER_SECOND = 31;

struct Settings {
    std::string program;
    std::string db;  // empty: an SQLite file per run in a temporary folder
    std::vector<int> sizes = {1000, 100000};
    std::int64_t manyPings = 10'000'000;  // stored before the last side-by-side figure
};

std::string pingTarget(const std::string& uid) {
    return "/cgi-bin/zjump.pl?DATA1=analytics&DATA2=P_KT_GAME1&UID=" + uid;
}

// A data file of the earlier store with `size` installations, for --import.
std::filesystem::path seedFile(const std::filesystem::path& folder, int size) {
    nlohmann::json installations = nlohmann::json::array();
    for (int q = 1; q <= size; ++q)
        installations.push_back({{"q", q},
                                 {"uid", 1000 + q},
                                 {"deviceId", "seed-" + std::to_string(q)},
                                 {"appId", "280"},
                                 {"hashSeed", 100000 + q},
                                 // as their data requests report it: a returning player's launch reads only
                                 {"model", "PC"},
                                 {"locale", "en"}});
    const std::filesystem::path file = folder / ("seed-" + std::to_string(size) + ".json");
    std::ofstream(file) << nlohmann::json{{"nextQ", size + 1}, {"installations", installations}}.dump();
    return file;
}

// "the machine's load average: 2.31 1.80 1.52", as other work on it weighs on every figure.
void printLoadAverage(const char* when) {
    std::ifstream in("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    const unsigned cores = std::thread::hardware_concurrency();
    if (!(in >> one >> five >> fifteen)) return;
    std::printf("load average %s: %.2f %.2f %.2f (1, 5, 15 minutes; %u cores)%s\n", when, one, five, fifteen, cores,
                one > cores ? ": busier than its cores, which holds back most the figures whose requests pass "
                              "through more processes (nginx before two above all)"
                            : "");
}

void printRow(const std::string& what, int size, const Figures& f) {
    std::printf("%-14s %12d %10.0f %9.2f %9.2f %7d\n", what.c_str(), size, f.perSecond, f.p50, f.p99, f.errors);
}

std::optional<Settings> parse(int argc, char** argv) {
    Settings s;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--program") {
            s.program = argv[i + 1];
        } else if (name == "--pings") {
            s.manyPings = std::atoll(argv[i + 1]);
        } else if (name == "--db") {
            s.db = argv[i + 1];
        } else if (name == "--sizes") {
            s.sizes.clear();
            for (std::string list = argv[i + 1]; !list.empty();) {
                s.sizes.push_back(std::atoi(list.c_str()));
                const std::size_t comma = list.find(',');
                list = comma == std::string::npos ? "" : list.substr(comma + 1);
            }
        } else {
            return std::nullopt;
        }
    }
    if (s.program.empty() || (argc - 1) % 2 != 0) return std::nullopt;
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Settings> settings = parse(argc, argv);
    if (!settings) {
        std::cerr
            << "usage: service_load --program PATH [--db FILE|postgresql://...] [--sizes 1000,100000] [--pings N]\n"
               "  a --db of PostgreSQL must be an empty database and takes a single size;\n"
               "  --pings: how many pings are stored for the last side-by-side figure (10 000 000)\n";
        return 2;
    }
    char pattern[] = "/tmp/fruitbears-load-XXXXXX";
    if (!::mkdtemp(pattern)) return 1;
    const std::filesystem::path folder = pattern;
    const auto dbFor = [&](int size) {
        return settings->db.empty() ? (folder / ("service-" + std::to_string(size) + ".db")).string() : settings->db;
    };

    // The load on cores of its own, each service process on its own.
    const CpuPlan cores = CpuPlan::forThisMachine();
    const PinnedTo onTheLoadsCores(cores.load);
    const CpuSet& serviceCores = cores.services[0];
    std::printf("%s\n", cores.said().c_str());
    printLoadAverage("at the start");
    std::printf("%-14s %12s %10s %9s %9s %7s\n", "load", "installations", "requests/s", "p50 ms", "p99 ms", "errors");
    std::vector<std::pair<int, Figures>> mixed;
    Figures pings;
    for (int size : settings->sizes) {
        Service service(settings->program, folder, dbFor(size), {"--import", seedFile(folder, size).string()},
                        serviceCores);
        if (service.port() == 0) {
            std::cerr << "service_load: the service did not start; see " << folder << "\n";
            return 1;
        }
        const std::string tag = std::to_string(size);
        const Figures f = load(service.port(), REQUESTS, [&](int i) {
            switch (i % 3) {
                case 0: return "/api/init/load-" + tag + "-" + std::to_string(i) + "/280?model=PC&locale=en";
                case 1: return "/api/init/" + std::to_string(1 + (i * 7919) % size) + "?model=PC&locale=en";
                default: return pingTarget("880" + std::to_string(1000 + i % size));
            }
        });
        printRow("init+data+ping", size, f);
        mixed.emplace_back(size, f);
        if (size == settings->sizes.front()) {
            pings = load(service.port(), REQUESTS, [](int i) { return pingTarget("880" + std::to_string(i)); });
            printRow("ping", size, pings);
        }
    }
    if (mixed.size() == 2)
        std::printf("throughput with %d installations / with %d: %.2f (target at least 0.8)\n", mixed[1].first,
                    mixed[0].first, mixed[1].second.perSecond / mixed[0].second.perSecond);
    std::printf("pings: %.0f a second, %.0f times the JSON store's %.0f (target at least 20)\n", pings.perSecond,
                pings.perSecond / EARLIER_PINGS_PER_SECOND, EARLIER_PINGS_PER_SECOND);

    // kill -9 in the middle of a ping load, then a restart on the same store.
    const std::string db = dbFor(settings->sizes.front());
    std::mutex lock;
    std::set<std::string> acknowledged;
    std::atomic<bool> killed = false;
    {
        Service service(settings->program, folder, db, {}, serviceCores);
        std::thread killer([&] {
            while (!killed) {
                {
                    std::lock_guard<std::mutex> held(lock);
                    if (acknowledged.size() >= REQUESTS / 2) break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            service.stop(SIGKILL);
            killed = true;
        });
        load(
            service.port(), REQUESTS, [](int i) { return pingTarget("880kill-" + std::to_string(i)); },
            [&](int i) {
                std::lock_guard<std::mutex> held(lock);
                acknowledged.insert("880kill-" + std::to_string(i));
            });
        killed = true;
        killer.join();
    }
    Service restarted(settings->program, folder, db, {});
    const bool restartedOk = restarted.port() != 0;
    restarted.stop(SIGTERM);
    const std::filesystem::path exported = folder / "export.json";
    int found = 0;
    {
        // Ends by itself once the file is written.
        Service exporter(settings->program, folder, db, {"--export", exported.string()});
    }
    std::ifstream in(exported);
    const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    if (data.is_object())
        for (const nlohmann::json& ping : data.value("pings", nlohmann::json::array()))
            found += int(acknowledged.count(ping.value("uid", "")));
    std::printf("kill -9 under load: %zu pings acknowledged, %d of them found after a restart on the same store (%s)\n",
                acknowledged.size(), found, restartedOk ? "restarted" : "did NOT restart");
    const bool ratios =
        service_bench::printRatios({settings->program, folder, seedFile(folder, 1000), settings->manyPings, cores});
    printLoadAverage("at the end");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return restartedOk && found == int(acknowledged.size()) && ratios ? 0 : 1;
}
