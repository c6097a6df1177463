/*
 * Computes a keyed digest from two nested SHA-256 hashes. Sha256::add() collects bytes in a block
 * that compress() folds into the state each time it fills, and finish() pads the rest and writes
 * the state out. Nothing resets the state afterwards, so each hash needs a fresh Sha256 object.
 */
#include "engine/net/hmac.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

// SHA-256 as FIPS 180-4 gives it: small enough to keep here, and the same
// code on every platform (the browser has no library of ours to lean on).
class Sha256 {
public:
    static constexpr std::size_t BLOCK = 64;
    using Digest = std::array<unsigned char, 32>;

    // A partly filled block is carried over between calls, so adding "ab" and then "c" equals
    // adding "abc". On return filled_ is below BLOCK, which leaves finish() room for its first
    // padding byte.
    void add(std::string_view bytes) {
        for (char c : bytes) {
            block_[filled_++] = static_cast<unsigned char>(c);
            if (filled_ == BLOCK) compress();
        }
        length_ += bytes.size();
    }

    Digest finish() {
        // Taken from length_, which add() alone advances, so the padding written below is not
        // counted.
        const std::uint64_t bits = length_ * 8;
        block_[filled_++] = 0x80;
        // The last 8 bytes of the final block hold the length. After 55 message bytes filled_ is
        // 56 here and one block is enough; after 56 it is 57, so this block is filled with zeros
        // and the length goes into another.
        if (filled_ > BLOCK - 8) {
            while (filled_ < BLOCK) block_[filled_++] = 0;
            compress();
        }
        while (filled_ < BLOCK - 8) block_[filled_++] = 0;
        // Highest byte first: a 3-byte message has 24 bits, written as seven zero bytes and 0x18.
        for (int i = 7; i >= 0; --i) block_[filled_++] = static_cast<unsigned char>(bits >> (8 * i));
        compress();
        Digest out;
        for (std::size_t i = 0; i < 8; ++i)
            for (std::size_t b = 0; b < 4; ++b) out[4 * i + b] = static_cast<unsigned char>(state_[i] >> (24 - 8 * b));
        return out;
    }

private:
    // Needs n from 1 to 31, as a shift by 32 is undefined; the calls below use 2 to 25.
    static std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

    void compress() {
        static constexpr std::uint32_t K[64] = {
            0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
            0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
            0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
            0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
            0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
            0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
            0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
            0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
        };
        std::uint32_t w[64];
        // Putting the words together by shifts gives the same result whatever the machine's byte
        // order. The casts come first because a plain byte would be shifted as a signed int.
        for (std::size_t i = 0; i < 16; ++i)
            w[i] = std::uint32_t(block_[4 * i]) << 24 | std::uint32_t(block_[4 * i + 1]) << 16 |
                   std::uint32_t(block_[4 * i + 2]) << 8 | std::uint32_t(block_[4 * i + 3]);
        // Each further word mixes four earlier ones: w[16] comes from w[0], w[1], w[9] and w[14].
        for (std::size_t i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
        std::uint32_t e = state_[4], f = state_[5], g = state_[6], h = state_[7];
        for (std::size_t i = 0; i < 64; ++i) {
            const std::uint32_t t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i];
            const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            // The values move along by one place, so the order matters: each variable is read
            // before it is overwritten.
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        const std::uint32_t next[8] = {a, b, c, d, e, f, g, h};
        // Adding to the old state, modulo 2^32, chains this block to the ones before it.
        for (std::size_t i = 0; i < 8; ++i) state_[i] += next[i];
        filled_ = 0;
    }

    std::uint32_t state_[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                               0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    unsigned char block_[BLOCK] = {};
    std::size_t filled_ = 0;
    std::uint64_t length_ = 0;
};

// The view points into `digest`, which must outlive it; this is why hashedKey is declared outside
// the `if` that fills it.
std::string_view asText(const Sha256::Digest& digest) {
    return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

}  // namespace

std::string hmacSha256Hex(std::string_view key, std::string_view message) {
    // RFC 2104: a key longer than a block is hashed first; then
    // H((K ^ opad) || H((K ^ ipad) || message)).
    Sha256::Digest hashedKey;
    // A key of exactly 64 bytes is used as it is; one of 65 is replaced by its 32-byte digest.
    if (key.size() > Sha256::BLOCK) {
        Sha256 h;
        h.add(key);
        hashedKey = h.finish();
        key = asText(hashedKey);
    }
    // Starting from full pad blocks saves padding a short key with zeros: past the key's end, 0 ^
    // 0x36 is just 0x36.
    std::string inner(Sha256::BLOCK, '\x36'), outer(Sha256::BLOCK, '\x5c');
    for (std::size_t i = 0; i < key.size(); ++i) {
        inner[i] = static_cast<char>(inner[i] ^ key[i]);
        outer[i] = static_cast<char>(outer[i] ^ key[i]);
    }
    Sha256 first;
    first.add(inner);
    first.add(message);
    const Sha256::Digest innerDigest = first.finish();
    Sha256 second;
    second.add(outer);
    second.add(asText(innerDigest));
    const Sha256::Digest digest = second.finish();

    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(digest.size() * 2);
    for (unsigned char byte : digest) {
        out += HEX[byte >> 4];
        out += HEX[byte & 0x0F];
    }
    return out;
}

}  // namespace engine
