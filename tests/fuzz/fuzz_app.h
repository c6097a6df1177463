#pragma once

// What the fuzz targets share: one headless app for the whole process (made
// at the first input), a scripted HTTP client, a documents folder of its
// own, and silence, so a run spends its time on the input, not on printing.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "lib/pemlo/net/service_platform.h"

namespace fruitbears::fuzz {

/// Answers every request at the next poll() with `answer`, keeping nothing
/// once delivered, so a long run does not grow.
class AnsweringHttpClient final : public engine::HttpClient {
public:
    engine::HttpResponse answer;

    engine::HttpRequestId get(const std::string&, engine::HttpCompletion done, engine::HttpOptions = {}) override {
        pending_.push_back({++lastId_, std::move(done)});
        return {lastId_};
    }
    engine::HttpResponse getBlocking(const std::string&, engine::HttpOptions = {}) override { return capped(); }
    void cancel(engine::HttpRequestId request) override {
        std::erase_if(pending_, [&](const Pending& p) { return p.id == request.value; });
    }
    void poll() override {
        std::vector<Pending> due;
        due.swap(pending_);
        for (Pending& p : due)
            if (p.done) p.done(capped());
    }
    void awaitOutstanding() override {}

private:
    struct Pending {
        std::uint64_t id;
        engine::HttpCompletion done;
    };
    // The cap every real client applies.
    engine::HttpResponse capped() const {
        return answer.body.size() > engine::MAX_ANSWER_BYTES ? engine::answerTooLarge(answer.status) : answer;
    }
    std::uint64_t lastId_ = 0;
    std::vector<Pending> pending_;
};

struct FuzzApp {
    AnsweringHttpClient* http = nullptr;
    std::unique_ptr<engine::App> app;

    FuzzApp() = default;
    FuzzApp(FuzzApp&&) = default;
    // The documents folder goes with the process's app.
    ~FuzzApp() {
        if (!app) return;
        const std::filesystem::path folder = app->system().documentsFolder();
        app.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

/// The process's app, over the game's assets, with an answering HTTP client.
inline FuzzApp& fuzzApp() {
    static FuzzApp made = [] {
        engine::log::Capture quiet;
        FuzzApp fuzz;
        engine::RunOptions options;
        options.headless = true;
        options.seed = 1;
        options.system.deviceId = "fuzz-device";
        // In memory where the machine offers it: the settings target writes a file an input.
        const std::filesystem::path memory = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
        options.system.documentsFolder = (base / ("fruitbears-fuzz-" + std::to_string(::getpid()))).string();
        engine::AppConfig config;
        config.resourcesDir = FRUITBEARS_ASSETS_DIR;
        auto http = std::make_unique<AnsweringHttpClient>();
        fuzz.http = http.get();
        engine::AppParts parts;
        parts.http = std::move(http);
        fuzz.app = std::make_unique<engine::App>(config, options, std::move(parts));
        return fuzz;
    }();
    return made;
}

/// The service client's platform on the app, without the exit save (which
/// would pile up one listener an input).
inline lib::pemlo::ServicePlatform fuzzPlatform(engine::App& app) {
    lib::pemlo::ServicePlatform platform = lib::pemlo::servicePlatformOf(app);
    platform.addExitListener = {};
    return platform;
}

inline std::string textOf(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fruitbears::fuzz
