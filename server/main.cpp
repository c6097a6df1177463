// fruitbears-service: a stand-in for the maker's web service, for local play
// and the tests.
#include <openssl/evp.h>
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <random>
#include <thread>

#include "server/http_server.h"
#include "server/log_line.h"
#include "server/options.h"
#include "server/service.h"
#include "server/store.h"
#include "server/store_data.h"

namespace {

// The largest data file --import reads.
constexpr std::uintmax_t MOST_IMPORTED_BYTES = std::uintmax_t(1) << 30;
constexpr auto UPKEEP_INTERVAL = std::chrono::hours(1);
// How long the last lines of the log may take to be printed at the end.
constexpr int LAST_LINES_WAIT_MS = 2000;

std::int64_t secondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int fail(const std::string& message) {
    std::cerr << "fruitbears-service: " << message << std::endl;
    return 1;
}

std::optional<std::string> fileText(const std::string& path, std::uintmax_t most) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > most) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof()) return std::nullopt;
    return text;
}

std::string sha256Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    static const char* const HEX = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) text += {HEX[digest[i] >> 4], HEX[digest[i] & 15]};
    return text;
}

// Brings the data file of the earlier JSON store in, once.
bool importFile(service::Store& store, const std::string& path) {
    const std::optional<std::string> text = fileText(path, MOST_IMPORTED_BYTES);
    if (!text) return fail("cannot read " + path + " (at most 1 GiB); nothing imported") == 0;
    std::string error;
    const std::optional<service::StoreData> data = service::parseStoreData(*text, error);
    if (!data) return fail(path + " is not a data file of the service: " + error + "; nothing imported") == 0;
    try {
        if (!store.import(*data, sha256Hex(*text))) {
            std::cout << "fruitbears-service: " << path << " was imported before; nothing to do" << std::endl;
        } else {
            std::cout << "fruitbears-service: imported " << data->installations.size() << " installations, "
                      << data->pings.size() << " pings and " << data->clicks.size() << " clicks from " << path
                      << std::endl;
        }
    } catch (const service::StoreError& e) {
        return fail(path + ": " + e.what() + "; nothing imported") == 0;
    }
    return true;
}

bool exportTo(service::Store& store, const std::string& path) {
    try {
        const std::string text = service::storeDataJson(store.exportAll());
        if (path == "-") return bool(std::cout << text << std::flush);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (out << text && out.flush()) return true;
        return fail("cannot write " + path) == 0;
    } catch (const service::StoreError& e) {
        return fail(e.what()) == 0;
    }
}

// Every hour until stopped, and now: makes the store ready for the coming
// writes and deletes pings older than `keepDays` (when above 0).
class HourlyUpkeep {
public:
    HourlyUpkeep(service::Store& store, int keepDays) : store_(store), keepDays_(keepDays) {
        thread_ = std::thread([this] { run(); });
    }
    ~HourlyUpkeep() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        woken_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

private:
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stopping_) {
            lock.unlock();
            try {
                store_.prepareAhead();
            } catch (const service::StoreError& e) {
                service::printLine(std::string("store: cannot prepare for the coming writes: ") + e.what());
            }
            try {
                const std::int64_t gone =
                    keepDays_ > 0 ? store_.trimPings(secondsNow() - std::int64_t(keepDays_) * 86400) : 0;
                if (gone > 0) service::printLine("store: trimmed " + std::to_string(gone) + " pings");
            } catch (const service::StoreError& e) {
                service::printLine(std::string("store: cannot trim pings: ") + e.what());
            }
            lock.lock();
            woken_.wait_for(lock, UPKEEP_INTERVAL, [this] { return stopping_; });
        }
    }

    service::Store& store_;
    int keepDays_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace

int main(int argc, char** argv) {
    // The stop signals are blocked before any thread starts (the store has
    // one), so every thread inherits that and only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // An output nobody reads any more, or a file that may not grow (a full
    // disk, a size limit), fails its writes instead of ending the service.
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);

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
        const std::optional<std::string> text = fileText(*options->config, 16 << 20);
        if (!text) return fail("cannot read the config " + *options->config);
        std::optional<service::ServiceConfig> parsed = service::parseServiceConfig(*text, error);
        if (!parsed) return fail(*options->config + ": " + error);
        config = std::move(*parsed);
    }

    const std::unique_ptr<service::Store> store = service::openStore(options->db, error);
    if (!store) return fail(error + " (left untouched)");
    if (options->importFile && !importFile(*store, *options->importFile)) return 1;
    if (options->exportFile) return exportTo(*store, *options->exportFile) ? 0 : 1;

    service::Service answers(
        *store, std::move(config),
        [] {
            thread_local std::mt19937_64 seeds{std::random_device{}()};
            return std::int64_t(seeds() % 900000 + 100000);
        },
        secondsNow);
    service::HttpSettings http{options->allowOrigin, options->web, options->maxConnections};
    service::HttpServer server(
        [&answers](const std::string& target) {
            const service::Reply reply = answers.handle(target);
            return service::HttpAnswer{reply.status,
                                       reply.body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
        },
        http);

    if (!server.listen(options->host, options->port, error)) return fail(error);
    HourlyUpkeep upkeep(*store, options->keepDays);
    if (!server.start(error)) return fail(error);
    service::printLine("fruitbears-service listening on " + options->host + ":" + std::to_string(server.port()));
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
    service::printLine("fruitbears-service stopped");
    service::flushLog(LAST_LINES_WAIT_MS);
    return 0;
}
