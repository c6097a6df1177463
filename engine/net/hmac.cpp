#include "engine/net/hmac.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace engine {

std::string hmacSha256Hex(std::string_view key, std::string_view message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // An empty view may carry a null pointer, which OpenSSL does not take as "no bytes".
    static const char NONE[1] = {};
    const char* keyBytes = key.empty() ? NONE : key.data();
    const char* messageBytes = message.empty() ? NONE : message.data();
    HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(messageBytes),
         message.size(), digest, &length);
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out += HEX[digest[i] >> 4];
        out += HEX[digest[i] & 0x0F];
    }
    return out;
}

}  // namespace engine
