// "settings.json" as a launch reads it: whatever the file held, every
// setting is within its bounds, a change is written, and the file left
// behind is a JSON object holding that change.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <tuple>
#include <type_traits>

#include "fuzz_app.h"
#include "game/settings/setting_list.h"
#include "game/settings/settings.h"

namespace {

template <class Kind>
bool withinBounds(const game::Settings& settings, const Kind& setting) {
    if constexpr (std::is_same_v<Kind, game::NumberSetting>) {
        const int value = settings.get(setting);
        return value >= setting.min && value <= setting.max;
    }
    return true;  // a flag is true or false by its type
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fruitbears::fuzz::FuzzApp& fuzz = fruitbears::fuzz::fuzzApp();
    engine::log::Capture quiet;
    engine::System& system = fuzz.app->system();
    std::filesystem::create_directories(system.documentsFolder());
    system.removeDocument(game::Settings::BROKEN_FILE_NAME);
    std::ofstream(system.documentsFolder() / game::Settings::FILE_NAME, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    game::Settings settings(system);
    const bool bounded = std::apply([&](const auto*... setting) { return (withinBounds(settings, *setting) && ...); },
                                    game::setting::ALL);
    if (!bounded) std::abort();
    settings.set(game::setting::VOICE_VOLUME, 37);

    const auto saved = system.readDocument(game::Settings::FILE_NAME);
    auto decoded = nlohmann::json::parse(saved.value_or(""), nullptr, false);
    // The change is written in full, unless the file was already at the size bound.
    if (size < 1000000 && !(decoded.is_object() && decoded["voiceVolume"] == 37)) std::abort();
    return 0;
}
