#include <gtest/gtest.h>

#include "engine/net/hmac.h"
#include "engine/net/url_escape.h"

namespace engine {
namespace {

TEST(EscapeUrl, KeepsUnreservedAndEscapesEveryOtherByte) {
    const struct {
        std::string text;
        std::string escaped;
    } cases[] = {
        {"", ""},
        {"abcXYZ0189", "abcXYZ0189"},
        {"-._~", "-._~"},
        {"iPad Pro", "iPad%20Pro"},
        {"a&b=c?d/e#f%g+h", "a%26b%3Dc%3Fd%2Fe%23f%25g%2Bh"},
        {"kid@example.com", "kid%40example.com"},
        {"\xE4\xB8\xAD", "%E4%B8%AD"},  // one CJK character in UTF-8
        {std::string("\0\x7F", 2), "%00%7F"},
    };
    for (const auto& c : cases) EXPECT_EQ(escapeUrl(c.text), c.escaped) << c.text;
}

TEST(HmacSha256Hex, MatchesKnownVectors) {
    // RFC 4231 test cases 1 and 2, and the empty key and message.
    EXPECT_EQ(hmacSha256Hex(std::string(20, '\x0b'), "Hi There"),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(hmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(hmacSha256Hex("", ""), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

}  // namespace
}  // namespace engine
