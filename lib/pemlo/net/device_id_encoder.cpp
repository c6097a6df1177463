#include "lib/pemlo/net/device_id_encoder.h"

namespace lib::pemlo {

std::string DeviceIDEncoder::encode(const std::string& text) {
    std::string out = text;
    if (text.size() < 3) return out;
    // Odd positions counted from 1 are the even indices.
    std::size_t last = 0;
    for (std::size_t i = 0; i + 2 < text.size(); i += 2) {
        out[i] = text[i + 2];
        last = i + 2;
    }
    out[last] = text[0];
    return out;
}

}  // namespace lib::pemlo
