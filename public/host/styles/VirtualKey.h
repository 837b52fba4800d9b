#pragma once

#include <cstdint>

/// A key of the keyboard: the character that it types, or, with `kVirtualKeyCodeBit`, the code of a key that types
/// none of its own.
enum class VirtualKey : int32_t {};

inline constexpr VirtualKey kVirtualNullKey{};
inline constexpr int32_t kVirtualKeyCodeBit = 0x40000000;

constexpr VirtualKey CharacterKey(char16_t character) { return VirtualKey{character}; }
constexpr VirtualKey CodeKey(int32_t code) { return VirtualKey{code | kVirtualKeyCodeBit}; }
constexpr bool IsPlainChar(VirtualKey key) {
    return key != kVirtualNullKey && (static_cast<int32_t>(key) & kVirtualKeyCodeBit) == 0;
}
/// The character, or the key code.
constexpr int32_t KeyValue(VirtualKey key) { return static_cast<int32_t>(key) & ~kVirtualKeyCodeBit; }

// The keys of the numeric pad.
inline constexpr VirtualKey kNumericPad0 = CodeKey(0x60);
inline constexpr VirtualKey kNumericPad9 = CodeKey(0x69);
inline constexpr VirtualKey kNumericPadMultiply = CodeKey(0x6A);
inline constexpr VirtualKey kNumericPadAdd = CodeKey(0x6B);
inline constexpr VirtualKey kNumericPadSubtract = CodeKey(0x6D);
inline constexpr VirtualKey kNumericPadPeriod = CodeKey(0x6E);
inline constexpr VirtualKey kNumericPadDivide = CodeKey(0x6F);
