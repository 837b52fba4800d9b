/*
 * Sorts code points into white space, printable and other, and reads decimal digits of many
 * scripts, by fixed ranges and two tables. Code points that no range names count as printable,
 * unassigned ones included. Digit lookup is a binary search, so `kDigitZeros` must stay in
 * ascending order; the formatting runs are scanned one by one and may stand in any order.
 */
#include "host/values/UnicodeClass.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

/// The first of each run of ten decimal digits (general category Nd).
constexpr std::array<char32_t, 64> kDigitZeros{
    U'0',          U'\u0660',     U'\u06F0',     U'\u07C0',     U'\u0966',     U'\u09E6',     U'\u0A66',
    U'\u0AE6',     U'\u0B66',     U'\u0BE6',     U'\u0C66',     U'\u0CE6',     U'\u0D66',     U'\u0DE6',
    U'\u0E50',     U'\u0ED0',     U'\u0F20',     U'\u1040',     U'\u1090',     U'\u17E0',     U'\u1810',
    U'\u1946',     U'\u19D0',     U'\u1A80',     U'\u1A90',     U'\u1B50',     U'\u1BB0',     U'\u1C40',
    U'\u1C50',     U'\uA620',     U'\uA8D0',     U'\uA900',     U'\uA9D0',     U'\uA9F0',     U'\uAA50',
    U'\uABF0',     U'\uFF10',     U'\U000104A0', U'\U00010D30', U'\U00011066', U'\U000110F0', U'\U00011136',
    U'\U000111D0', U'\U000112F0', U'\U00011450', U'\U000114D0', U'\U00011650', U'\U000116C0', U'\U00011730',
    U'\U000118E0', U'\U00011950', U'\U00011C50', U'\U00011D50', U'\U00011DA0', U'\U00016A60', U'\U00016AC0',
    U'\U00016B50', U'\U0001D7CE', U'\U0001D7D8', U'\U0001D7E2', U'\U0001D7EC', U'\U0001D7F6', U'\U0001E950',
    U'\U0001FBF0',
};

/// Runs of formatting characters (general category Cf), first and last.
constexpr std::array<std::pair<char32_t, char32_t>, 17> kFormatting{{
    {U'\u00AD', U'\u00AD'},
    {U'\u0600', U'\u0605'},
    {U'\u061C', U'\u061C'},
    {U'\u06DD', U'\u06DD'},
    {U'\u070F', U'\u070F'},
    {U'\u08E2', U'\u08E2'},
    {U'\u180E', U'\u180E'},
    {U'\u200B', U'\u200F'},
    {U'\u202A', U'\u202E'},
    {U'\u2060', U'\u2064'},
    {U'\u2066', U'\u206F'},
    {U'\uFEFF', U'\uFEFF'},
    {U'\uFFF9', U'\uFFFB'},
    {U'\U000110BD', U'\U000110BD'},
    {U'\U0001BCA0', U'\U0001BCA3'},
    {U'\U0001D173', U'\U0001D17A'},
    {U'\U000E0001', U'\U000E007F'},
}};

bool IsControl(char32_t c) { return c < U' ' || (c >= U'\x7F' && c < U'\u00A0'); }

bool IsFormatting(char32_t c) {
    return std::ranges::any_of(kFormatting, [c](const auto& run) { return c >= run.first && c <= run.second; });
}

// Surrogates end at U+DFFF and private use begins at U+E000, so one range covers both. The second
// test takes in the private planes 15 and 16.
bool IsPrivateOrSurrogate(char32_t c) { return (c >= U'\xD800' && c < U'\uF900') || c >= U'\U000F0000'; }

bool IsNoncharacter(char32_t c) {
    // The mask finds the last two code points of each plane: U+1FFFF masked with FFFE gives FFFE,
    // as does U+1FFFE.
    return (c >= U'\uFDD0' && c <= U'\uFDEF') || (c & U'\uFFFE') == U'\uFFFE' || c > U'\U0010FFFF';
}

}  // namespace

namespace UnicodeClass {

CharacterType GetCharacterType(char32_t c) {
    // White space has to be tested first, because tab, line feed and U+0085 are control characters
    // too and would otherwise come out as `kOther`.
    if (IsWhiteSpace(c)) return CharacterType::kWhiteSpace;
    if (IsControl(c) || IsFormatting(c) || IsPrivateOrSurrogate(c) || IsNoncharacter(c)) return CharacterType::kOther;
    return CharacterType::kPrintable;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= U'\t' && c <= U'\r') || c == U' ' || c == U'\x85' || c == U'\u00A0' || c == U'\u1680' ||
           (c >= U'\u2000' && c <= U'\u200A') || c == U'\u2028' || c == U'\u2029' || c == U'\u202F' || c == U'\u205F' ||
           c == U'\u3000';
}

bool IsAnyNumber(char32_t c) { return DigitValue(c) >= 0; }

int32_t DigitValue(char32_t c) {
    // Finds the first zero beyond `c`, so the entry before it is the nearest zero at or below.
    // U+0665 lands on U+0660 and gives 5; `A` lands on `0`, 17 away, and gives -1. A character
    // below `0` has no entry before it.
    const auto next = std::ranges::upper_bound(kDigitZeros, c);
    if (next == kDigitZeros.begin() || c - *(next - 1) >= 10) return -1;
    return static_cast<int32_t>(c - *(next - 1));
}

}  // namespace UnicodeClass
