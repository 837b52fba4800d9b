/*
 * Compares and prints points, rectangles and matrices in tests. Near() wraps a matcher that turns
 * both values into arrays through CoordinatesOf and checks them number by number, while the stream
 * operators give readable text for failure messages.
 */
#pragma once

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <ostream>

#include "host/geometry/VoPathPoint.h"

inline std::ostream& operator<<(std::ostream& out, const VoPoint& p) { return out << '(' << p.x << ", " << p.y << ')'; }

inline std::ostream& operator<<(std::ostream& out, const VoRect& r) {
    return out << '[' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ']';
}

inline std::ostream& operator<<(std::ostream& out, const VoMatrix& m) {
    return out << '<' << m.a << ", " << m.b << ", " << m.c << ", " << m.d << ", " << m.e << ", " << m.f << '>';
}

inline std::ostream& operator<<(std::ostream& out, const VoPathPoint& p) {
    // A corner is printed by its anchor alone; other points show both direction points too.
    if (p.IsCorner()) return out << p.GetAnchorPoint();
    return out << p.GetLeftDirPoint() << '-' << p.GetAnchorPoint() << '-' << p.GetRightDirPoint() << " of type "
               << static_cast<int>(p.GetAnchorType());
}

inline std::array<VoReal, 2> CoordinatesOf(const VoPoint& p) { return {p.x, p.y}; }
inline std::array<VoReal, 4> CoordinatesOf(const VoRect& r) { return {r.left, r.top, r.right, r.bottom}; }
inline std::array<VoReal, 6> CoordinatesOf(const VoMatrix& m) { return m.Elements(); }

MATCHER_P2(HasCoordinatesNear, expected, tolerance,
           (negation ? "is not near " : "is near ") + testing::PrintToString(expected)) {
    const auto actual = CoordinatesOf(arg);
    const auto wanted = CoordinatesOf(expected);
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        // Equality is tried first because infinity minus infinity is NaN, which fails the
        // tolerance test. A NaN coordinate therefore matches nothing. With 1e-6, 10.0000005 is
        // near 10.
        if (actual[i] == wanted[i] || std::abs(actual[i] - wanted[i]) <= tolerance) continue;
        *result_listener << "whose coordinate " << i << " is off by " << actual[i] - wanted[i];
        return false;
    }
    return true;
}

/// `EXPECT_THAT(bounds, Near(VoRect{0, 0, 10, 20}))`, and likewise for points and matrices.
template <class Value>
testing::Matcher<Value> Near(const Value& expected, VoReal tolerance = 1e-6) {
    // Expected and actual have one type here, so both arrays have the same length, which the loop
    // relies on.
    return HasCoordinatesNear(expected, tolerance);
}
