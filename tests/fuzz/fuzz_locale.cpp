// The translation table "data/locale.txt": every language's column, a
// missing language, any bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz_app.h"
#include "game/pemlo_utils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fruitbears::fuzz::textOf(data, size);
    std::size_t length = 0;
    for (const char* language : {"zh-Hant", "en", "fr"}) {
        // The screens look texts up by key; nothing prints the table.
        if (auto table = game::pemlo_utils::parseTranslations(text, language))
            for (const auto& [key, value] : table->items()) length += key.size() + value.get<std::string>().size();
    }
    if (length > 3 * text.size()) __builtin_trap();  // every text is a line of the file
    return 0;
}
