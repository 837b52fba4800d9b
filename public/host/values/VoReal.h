#pragma once

using VoReal = double;

/// Reals closer than this count as equal. Every test below is false for NaN.
inline constexpr VoReal kRealTolerance = 1e-8;

constexpr bool IsZero(VoReal value) { return value < kRealTolerance && value > -kRealTolerance; }
constexpr bool AreEqual(VoReal a, VoReal b) { return a == b || IsZero(a - b); }

/// Whether `a` lies below `b` by more than the tolerance.
constexpr bool IsLess(VoReal a, VoReal b) { return b - a > kRealTolerance; }
constexpr bool IsGreater(VoReal a, VoReal b) { return IsLess(b, a); }
