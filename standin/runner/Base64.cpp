/*
 * Encodes bytes as base 64 text, three bytes to four digits.
 */
#include "runner/Base64.h"

#include <algorithm>
#include <string_view>

void AppendBase64(std::span<const uint8_t> bytes, std::string& text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    text.reserve(text.size() + (bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? bytes[at + i] : 0);
        // For a last group of one byte, count is 1, so two digits and two equals signs follow:
        // 0x4D becomes TQ==.
        for (std::size_t i = 0; i < 4; ++i) text += i <= count ? kDigits[group >> (18 - 6 * i) & 63] : '=';
    }
}
