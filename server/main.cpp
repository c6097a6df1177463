// fruitbears-service: a stand-in for the maker's web service, for local play
// and the tests. One process, one thread, data in a JSON file.
#include <signal.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>

#include "server/http_server.h"
#include "server/options.h"
#include "server/service.h"
#include "server/store.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onStopSignal(int) { stopRequested = 1; }

std::string utcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

int fail(const std::string& message) {
    std::cerr << "fruitbears-service: " << message << std::endl;
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<service::Options> options =
        service::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) return fail(error + "\n" + service::usage());
    if (options->help) {
        std::cout << service::usage();
        return 0;
    }

    service::ServiceConfig config;
    if (options->config) {
        std::ifstream in(*options->config, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!in) return fail("cannot read the config " + *options->config);
        std::optional<service::ServiceConfig> parsed = service::parseServiceConfig(text, error);
        if (!parsed) return fail(*options->config + ": " + error);
        config = std::move(*parsed);
    }

    service::Store store(options->db.empty() ? std::nullopt : std::optional<std::filesystem::path>(options->db));
    if (!store.load(error)) return fail(error + " (left untouched)");

    std::mt19937_64 seeds{std::random_device{}()};
    service::Service answers(
        store, std::move(config), [&seeds] { return std::int64_t(seeds() % 900000 + 100000); }, utcNow);
    service::HttpServer server([&answers](const std::string& target) {
        const service::Reply reply = answers.handle(target);
        return service::HttpAnswer{reply.status,
                                   reply.body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
    });
    if (!server.listen(options->host, options->port, error)) return fail(error);

    // The stop signals stay blocked except while the server waits, so one
    // that comes between two waits is not lost.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigset_t waitMask;
    sigprocmask(SIG_BLOCK, &stopSignals, &waitMask);
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    std::cout << "fruitbears-service listening on " << options->host << ":" << server.port() << std::endl;
    server.serve(stopRequested, waitMask);
    std::cout << "fruitbears-service stopped" << std::endl;
    return store.save() ? 0 : fail("cannot write " + options->db);
}
