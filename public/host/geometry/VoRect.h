#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "host/geometry/VoPoint.h"

/// An upright rectangle; `top` is the smaller y. Only `Spanning` and `Normalized` put the edges in order, so a
/// rectangle may be inverted, which bounds setters take as a mirror.
struct VoRect {
    /// How handles number the points of a rectangle. `ReferencePoint` is the user's grid of the same nine.
    enum class PointIndex : int32_t {
        kTopCenter = 0,
        kLeftCenter = 1,
        kBottomCenter = 2,
        kRightCenter = 3,
        kLeftTop = 4,
        kRightTop = 5,
        kRightBottom = 6,
        kLeftBottom = 7,
        kCenter = 8,
    };

    VoReal left = 0;
    VoReal top = 0;
    VoReal right = 0;
    VoReal bottom = 0;

    /// The normalised rectangle with these opposite corners.
    static constexpr VoRect Spanning(VoPoint p, VoPoint q) {
        return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
    }

    /// With exactly these corners, inverted or not.
    static constexpr VoRect FromCorners(VoPoint leftTop, VoPoint rightBottom) {
        return {leftTop.x, leftTop.y, rightBottom.x, rightBottom.y};
    }

    constexpr VoReal Width() const { return right - left; }
    constexpr VoReal Height() const { return bottom - top; }
    constexpr VoPoint Dimensions() const { return {Width(), Height()}; }

    constexpr VoPoint LeftTop() const { return {left, top}; }
    constexpr VoPoint RightTop() const { return {right, top}; }
    constexpr VoPoint RightBottom() const { return {right, bottom}; }
    constexpr VoPoint LeftBottom() const { return {left, bottom}; }
    constexpr VoPoint Center() const { return Midpoint(LeftTop(), RightBottom()); }

    /// The point at these fractions of the width and height: (0, 0) is the left-top corner, (1, 1) the right-bottom.
    constexpr VoPoint PointAt(VoPoint fractions) const {
        return {left * (1 - fractions.x) + right * fractions.x, top * (1 - fractions.y) + bottom * fractions.y};
    }

    /// The centre for an index that names no point.
    VoPoint GetPoint(PointIndex index) const;
    static constexpr PointIndex IndexToPointIndex(int32_t index) { return static_cast<PointIndex>(index); }
    static constexpr bool IsCorner(PointIndex index) {
        return index >= PointIndex::kLeftTop && index <= PointIndex::kLeftBottom;
    }

    /// Whether it has no area: flat or inverted.
    constexpr bool IsEmpty() const { return !IsLess(left, right) || !IsLess(top, bottom); }

    /// Whether it is exactly the default (0, 0, 0, 0), which stands for "no bounds".
    constexpr bool IsDefault() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }

    /// The edges count as inside.
    constexpr bool PointIn(VoPoint p) const {
        return p.x >= left - kRealTolerance && p.x <= right + kRealTolerance && p.y >= top - kRealTolerance &&
               p.y <= bottom + kRealTolerance;
    }
    /// Whether this rectangle contains `inner`.
    constexpr bool RectIn(const VoRect& inner) const {
        return PointIn(inner.LeftTop()) && PointIn(inner.RightBottom());
    }

    [[nodiscard]] constexpr VoRect Normalized() const { return Spanning(LeftTop(), RightBottom()); }

    constexpr VoRect& MoveRel(VoPoint offset) {
        return *this = FromCorners(LeftTop() + offset, RightBottom() + offset);
    }
    constexpr VoRect& MoveTo(VoPoint leftTop) { return *this = FromCorners(leftTop, leftTop + Dimensions()); }

    /// Negative amounts grow it.
    constexpr VoRect& Inset(VoReal dx, VoReal dy) { return *this = {left + dx, top + dy, right - dx, bottom - dy}; }

    /// Grows to hold the point. Here the default rectangle is the point (0, 0), like any other.
    constexpr VoRect& Expand(VoPoint p) {
        return *this = {std::min(left, p.x), std::min(top, p.y), std::max(right, p.x), std::max(bottom, p.y)};
    }

    /// Grows to hold `other`. The default rectangle, on either side, is ignored; other flat rectangles count.
    constexpr VoRect& Union(const VoRect& other) {
        if (other.IsDefault()) return *this;
        if (IsDefault()) return *this = other;
        return Expand(other.LeftTop()).Expand(other.RightBottom());
    }

    /// Left, top, right, bottom.
    void ReadWrite(IVoStream& stream);

    friend constexpr bool operator==(const VoRect& r, const VoRect& s) {
        return r.LeftTop() == s.LeftTop() && r.RightBottom() == s.RightBottom();
    }
};

inline constexpr VoRect kEmptyRect{};
inline constexpr VoRect kInfiniteRect{-std::numeric_limits<VoReal>::infinity(),
                                      -std::numeric_limits<VoReal>::infinity(), std::numeric_limits<VoReal>::infinity(),
                                      std::numeric_limits<VoReal>::infinity()};

[[nodiscard]] constexpr VoRect Union(VoRect r, const VoRect& s) { return r.Union(s); }

/// Whether they overlap. Touching is not enough, but a flat rectangle inside the other one is.
constexpr bool Intersect(const VoRect& r, const VoRect& s) {
    return IsLess(r.left, s.right) && IsLess(s.left, r.right) && IsLess(r.top, s.bottom) && IsLess(s.top, r.bottom);
}

constexpr bool IntersectOrAbut(const VoRect& r, const VoRect& s) {
    return r.left <= s.right + kRealTolerance && s.left <= r.right + kRealTolerance &&
           r.top <= s.bottom + kRealTolerance && s.top <= r.bottom + kRealTolerance;
}

/// What they share, which is flat when they only touch; `fallback` when they lie apart.
constexpr VoRect Intersection(const VoRect& r, const VoRect& s, const VoRect& fallback = kEmptyRect) {
    if (!IntersectOrAbut(r, s)) return fallback;
    return {std::max(r.left, s.left), std::max(r.top, s.top), std::min(r.right, s.right), std::min(r.bottom, s.bottom)};
}
