#include "host/values/UnicodeClass.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

/// The first of each run of ten decimal digits (general category Nd).
constexpr std::array<char32_t, 64> kDigitZeros{
    0x0030,  0x0660,  0x06F0,  0x07C0,  0x0966,  0x09E6,  0x0A66,  0x0AE6,  0x0B66,  0x0BE6,  0x0C66,  0x0CE6,  0x0D66,
    0x0DE6,  0x0E50,  0x0ED0,  0x0F20,  0x1040,  0x1090,  0x17E0,  0x1810,  0x1946,  0x19D0,  0x1A80,  0x1A90,  0x1B50,
    0x1BB0,  0x1C40,  0x1C50,  0xA620,  0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30,
    0x11066, 0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0, 0x11950, 0x11C50,
    0x11D50, 0x11DA0, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E950, 0x1FBF0,
};

/// Runs of formatting characters (general category Cf), first and last.
constexpr std::array<std::pair<char32_t, char32_t>, 17> kFormatting{{
    {0x00AD, 0x00AD},
    {0x0600, 0x0605},
    {0x061C, 0x061C},
    {0x06DD, 0x06DD},
    {0x070F, 0x070F},
    {0x08E2, 0x08E2},
    {0x180E, 0x180E},
    {0x200B, 0x200F},
    {0x202A, 0x202E},
    {0x2060, 0x2064},
    {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD},
    {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A},
    {0xE0001, 0xE007F},
}};

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

bool IsFormatting(char32_t c) {
    return std::ranges::any_of(kFormatting, [c](const auto& run) { return c >= run.first && c <= run.second; });
}

bool IsPrivateOrSurrogate(char32_t c) { return (c >= 0xD800 && c < 0xF900) || c >= 0xF0000; }

bool IsNoncharacter(char32_t c) { return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE || c > 0x10FFFF; }

}  // namespace

namespace UnicodeClass {

CharacterType GetCharacterType(char32_t c) {
    if (IsWhiteSpace(c)) return CharacterType::kWhiteSpace;
    if (IsControl(c) || IsFormatting(c) || IsPrivateOrSurrogate(c) || IsNoncharacter(c)) return CharacterType::kOther;
    return CharacterType::kPrintable;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsAnyNumber(char32_t c) { return DigitValue(c) >= 0; }

int32_t DigitValue(char32_t c) {
    const auto next = std::ranges::upper_bound(kDigitZeros, c);
    if (next == kDigitZeros.begin() || c - *(next - 1) >= 10) return -1;
    return static_cast<int32_t>(c - *(next - 1));
}

}  // namespace UnicodeClass
