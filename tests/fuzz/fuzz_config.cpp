// "config.txt" as the game reads it at start-up and writes it back: decoded,
// then printed again, as the save does.
#include <cstddef>
#include <cstdint>

#include "fuzz_app.h"
#include "game/pemlo_utils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (auto config = game::pemlo_utils::parseConfig(fruitbears::fuzz::textOf(data, size))) (void)config->dump();
    return 0;
}
