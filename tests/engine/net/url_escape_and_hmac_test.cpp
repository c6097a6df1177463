/*
 * Checks two pure text functions against tables of inputs and exact expected outputs, running
 * every row and printing the input of any that differs.
 */
#include <gtest/gtest.h>

#include "engine/net/hmac.h"
#include "engine/net/url_escape.h"

namespace engine {
namespace {

TEST(EscapeUrl, KeepsUnreservedAndEscapesEveryOtherByte) {
    // Escaping works byte by byte with upper-case hex digits: a space (0x20) gives %20, a literal
    // plus gives %2B, and a three-byte character gives three escapes. The last row states its
    // length of 2, because a plain C string would end at its leading zero byte.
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

TEST(HmacSha256Hex, MatchesTheRfc4231Vectors) {
    // RFC 4231 test cases 1 to 4, 6 and 7 (5 checks a truncated digest), and
    // the empty key and message: short and long keys, messages longer than
    // one block, every byte value.
    std::string counting;
    // Builds the 25 bytes 0x01 to 0x19 in order.
    for (int i = 1; i <= 25; ++i) counting += static_cast<char>(i);
    // SHA-256 works on blocks of 64 bytes, and HMAC first hashes a key longer than that, so 131
    // bytes take this path.
    const std::string longKey(131, '\xaa');
    // Digests are compared as text, so they must be 64 lower-case hex digits.
    const struct {
        std::string key, message, digest;
    } cases[] = {
        {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {counting, std::string(50, '\xcd'), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {longKey, "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {longKey,
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
         "hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
        {"", "", "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
    };
    for (const auto& c : cases) EXPECT_EQ(hmacSha256Hex(c.key, c.message), c.digest) << c.message;
}

}  // namespace
}  // namespace engine
