// The stand-in service's own reading of a request target: the path split
// and percent-decoded, its query parameters, whole numbers and the device
// identifier's unscrambling.
#include <cstddef>
#include <cstdint>
#include <string>

#include "server/url_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto target = service::parseTarget(text)) {
        for (const std::string& segment : target->segments) {
            (void)service::wholeNumber(segment);
            (void)service::unscrambledDeviceId(segment);
        }
    }
    (void)service::percentDecoded(text);
    return 0;
}
