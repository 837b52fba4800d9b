#include "database/Checksum.h"

#include <immintrin.h>
#include <zlib.h>

namespace {

// The polynomial's x^n mod P, bit-reflected, for moving 64 bits of a block n - 32 or n + 32 bits further on: the low
// and high halves of a 16-byte block, 64 bytes on and 16 bytes on.
constexpr int64_t kLowBy64 = 0x154442bd4, kHighBy64 = 0x1c6e41596;
constexpr int64_t kLowBy16 = 0x1751997d0, kHighBy16 = 0x0ccaa009e;

uint32_t ByTable(uint32_t crc, const std::byte* bytes, std::size_t length) {
    return length == 0 ? crc : crc32_z(crc, reinterpret_cast<const Bytef*>(bytes), length);
}

/// Moves `block` on, where its remainder is the same as before: the part of the message that it stood for.
[[gnu::target("pclmul,sse2")]] __m128i Fold(__m128i block, __m128i constants) {
    return _mm_xor_si128(_mm_clmulepi64_si128(block, constants, 0x00), _mm_clmulepi64_si128(block, constants, 0x11));
}

[[gnu::target("pclmul,sse2")]] __m128i Load(const std::byte* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

/// Folds 64 bytes at a time, then 16, into one block that has the remainder of all of them, whose last bytes and the
/// rest of the message the table finishes.
[[gnu::target("pclmul,sse2")]] uint32_t ByFolding(uint32_t crc, const std::byte* at, std::size_t length) {
    __m128i blocks[4] = {Load(at), Load(at + 16), Load(at + 32), Load(at + 48)};
    // The register of the CRC starts inverted, which is the first four bytes inverted.
    blocks[0] = _mm_xor_si128(blocks[0], _mm_cvtsi32_si128(static_cast<int>(~crc)));
    at += 64;
    length -= 64;

    const __m128i by64 = _mm_set_epi64x(kHighBy64, kLowBy64);
    for (; length >= 64; at += 64, length -= 64) {
        for (int index = 0; index < 4; ++index) {
            blocks[index] = _mm_xor_si128(Fold(blocks[index], by64), Load(at + 16 * index));
        }
    }
    const __m128i by16 = _mm_set_epi64x(kHighBy16, kLowBy16);
    __m128i folded = blocks[0];
    for (int index = 1; index < 4; ++index) folded = _mm_xor_si128(Fold(folded, by16), blocks[index]);
    for (; length >= 16; at += 16, length -= 16) folded = _mm_xor_si128(Fold(folded, by16), Load(at));

    alignas(16) std::byte last[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(last), folded);
    // The block now stands for all before it, from a register of zeros, which is ~0 to the table.
    return ByTable(ByTable(~0u, last, sizeof last), at, length);
}

bool CanFold() {
    static const bool canFold = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
    }();
    return canFold;
}

}  // namespace

uint32_t Crc32(uint32_t crc, std::span<const std::byte> bytes) {
    if (bytes.size() < 64 || !CanFold()) return ByTable(crc, bytes.data(), bytes.size());
    return ByFolding(crc, bytes.data(), bytes.size());
}
