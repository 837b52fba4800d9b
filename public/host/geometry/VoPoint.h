#pragma once

#include <cmath>

#include "host/values/VoReal.h"

class IVoStream;

/// A position or an offset, in points; y grows downwards.
struct VoPoint {
    VoReal x = 0;
    VoReal y = 0;

    void ReadWrite(IVoStream& stream);

    constexpr VoPoint& operator+=(VoPoint offset) { return *this = *this + offset; }
    constexpr VoPoint& operator-=(VoPoint offset) { return *this = *this - offset; }

    friend constexpr VoPoint operator+(VoPoint p, VoPoint q) { return {p.x + q.x, p.y + q.y}; }
    friend constexpr VoPoint operator-(VoPoint p, VoPoint q) { return {p.x - q.x, p.y - q.y}; }
    friend constexpr VoPoint operator-(VoPoint p) { return {-p.x, -p.y}; }
    friend constexpr VoPoint operator*(VoPoint p, VoReal factor) { return {p.x * factor, p.y * factor}; }
    friend constexpr VoPoint operator*(VoReal factor, VoPoint p) { return p * factor; }
    friend constexpr VoPoint operator/(VoPoint p, VoReal divisor) { return {p.x / divisor, p.y / divisor}; }

    /// Within the tolerance on each axis, like the equality of every geometry value.
    friend constexpr bool operator==(VoPoint p, VoPoint q) { return AreEqual(p.x, q.x) && AreEqual(p.y, q.y); }
};

constexpr VoReal Dot(VoPoint p, VoPoint q) { return p.x * q.x + p.y * q.y; }

/// Positive when `q` points clockwise of `p` on the page.
constexpr VoReal Cross(VoPoint p, VoPoint q) { return p.x * q.y - p.y * q.x; }

constexpr VoPoint Midpoint(VoPoint p, VoPoint q) { return (p + q) / 2; }

/// Exact along an axis.
inline VoReal Length(VoPoint offset) { return std::hypot(offset.x, offset.y); }
inline VoReal Distance(VoPoint p, VoPoint q) { return Length(q - p); }
