#pragma once

#include <cstdint>
#include <span>

/// The CRC-32 of zlib and gzip, continued from `crc` over `bytes`: `Crc32(Crc32(0, a), b)` is the checksum of a
/// followed by b.
uint32_t Crc32(uint32_t crc, std::span<const std::byte> bytes);
