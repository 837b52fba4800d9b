#pragma once

#include <cstdint>
#include <string_view>

/// What the host knows of a character, by its code point.
namespace UnicodeClass {

enum class CharacterType : int32_t {
    kOther = 0,  ///< Controls, formatting characters, surrogates, private use and noncharacters.
    kWhiteSpace = 1,
    kPrintable = 2,  ///< Everything else, unassigned code points among them.
};

CharacterType GetCharacterType(char32_t c);

/// Unicode's White_Space property.
bool IsWhiteSpace(char32_t c);

/// A decimal digit of any script.
bool IsAnyNumber(char32_t c);

/// The value of such a digit, 0 to 9; -1 for any other character.
int32_t DigitValue(char32_t c);

/// Takes one character off the front of `rest`, which is not empty: a surrogate pair is one. A lone surrogate gives
/// U+FFFD.
char32_t TakeCodePoint(std::u16string_view& rest);

}  // namespace UnicodeClass
