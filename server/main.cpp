// fruitbears-service: a stand-in for the maker's web service, for local play
// and the tests.
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <random>

#include "server/http_server.h"
#include "server/options.h"
#include "server/service.h"
#include "server/store.h"

namespace {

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
    // The data file is one JSON document: one request works on it at a time.
    std::mutex storeLock;
    service::HttpSettings http{options->allowOrigin, options->web, {.maxConnections = options->maxConnections}};
    service::HttpServer server(
        [&answers, &storeLock](const std::string& target) {
            std::lock_guard<std::mutex> lock(storeLock);
            const service::Reply reply = answers.handle(target);
            return service::HttpAnswer{reply.status,
                                       reply.body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
        },
        http);

    // The stop signals are blocked before any thread starts, so every
    // thread inherits that and only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    if (!server.listen(options->host, options->port, error)) return fail(error);
    server.start();
    std::cout << "fruitbears-service listening on " << options->host << ":" << server.port() << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
    std::cout << "fruitbears-service stopped" << std::endl;
    std::lock_guard<std::mutex> lock(storeLock);
    return store.save() ? 0 : fail("cannot write " + options->db);
}
