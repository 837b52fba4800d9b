#include "database/Checksum.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

/// Bit by bit, as the definition goes.
uint32_t ByBits(uint32_t crc, std::span<const std::byte> bytes) {
    crc = ~crc;
    for (const std::byte byte : bytes) {
        crc ^= std::to_integer<uint32_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320u : 0);
    }
    return ~crc;
}

std::vector<std::byte> RandomBytes(std::size_t count, std::mt19937& random) {
    std::vector<std::byte> bytes(count);
    for (auto& byte : bytes) byte = static_cast<std::byte>(random());
    return bytes;
}

// Every length about the sizes of the blocks that are folded, and a long one.
TEST(Checksum, IsTheCrc32OfZlibForEveryLengthAndStart) {
    const std::string_view check = "123456789";
    EXPECT_EQ(Crc32(0, std::as_bytes(std::span(check))), 0xCBF43926u);

    std::mt19937 random(7);
    const std::vector<std::byte> bytes = RandomBytes(70'000, random);
    const std::span all(bytes);
    for (std::size_t length = 0; length <= 300; ++length) {
        for (const std::size_t offset : {0, 1, 13}) {
            const auto piece = all.subspan(offset, length);
            for (const uint32_t crc : {0u, 0xFFFFFFFFu, 0x12345678u}) {
                ASSERT_EQ(Crc32(crc, piece), ByBits(crc, piece)) << length << " bytes from " << offset;
            }
        }
    }
    EXPECT_EQ(Crc32(0, all), ByBits(0, all));
    EXPECT_EQ(Crc32(Crc32(0, all.first(1000)), all.subspan(1000)), ByBits(0, all));
    // Zeros and ones, where a sign or a shift gone wrong would show.
    for (const std::byte fill : {std::byte{0}, std::byte{0xFF}}) {
        const std::vector<std::byte> same(1000, fill);
        EXPECT_EQ(Crc32(0, same), ByBits(0, same));
    }
}

}  // namespace
