// "progress.json" as a launch reads it: whatever the file held, every count
// shown is within its bounds, an answer is written, and the file left behind
// is a JSON object holding that answer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "fuzz_app.h"
#include "game/progress/progress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fruitbears::fuzz::FuzzApp& fuzz = fruitbears::fuzz::fuzzApp();
    engine::log::Capture quiet;
    engine::System& system = fuzz.app->system();
    std::filesystem::create_directories(system.documentsFolder());
    system.removeDocument(game::Progress::BROKEN_FILE_NAME);
    std::ofstream(system.documentsFolder() / game::Progress::FILE_NAME, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    const game::DayNumber today = *game::dayOfDate("2026-12-26");
    game::Progress progress(system, [today] { return today; });
    const game::ProgressSummary summary = progress.summary();
    for (const auto& [skill, tally] : summary.skills)
        if (tally.right < 0 || tally.wrong < 0) std::abort();
    for (const auto& [level, played] : summary.matches)
        if (level < 1 || level > game::Progress::LAST_LEVEL || played < 0) std::abort();
    if (summary.minutes < 0) std::abort();
    progress.recordAnswer({game::SkillKind::Fruit, 3}, false);

    const auto saved = system.readDocument(game::Progress::FILE_NAME);
    auto decoded = nlohmann::json::parse(saved.value_or(""), nullptr, false);
    const nlohmann::json* lemon = decoded.is_object() ? &decoded["days"]["2026-12-26"]["fruit:lemon"] : nullptr;
    if (!lemon || !lemon->is_array() || lemon->size() != 2 || (*lemon)[1] < 1) std::abort();
    return 0;
}
