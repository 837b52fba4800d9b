#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "host/geometry/VoMatrix.h"

enum class PathPointType : int32_t {
    kSmooth = 0,  ///< The direction points stay in line with the anchor.
    kCusp = 1,    ///< The direction points move independently.
    kCorner = 2,  ///< No direction points: both lie on the anchor.
};

/// An anchor and its two direction points: the left one towards the previous point, the right one towards the next.
class VoPathPoint {
public:
    enum class Handle : int32_t { kLeft = 0, kRight = 2 };

    /// The bytes that a corner takes in a stream; other points take more.
    static constexpr std::size_t kMinStoredSize = sizeof(int32_t) + 2 * sizeof(VoReal);

    constexpr VoPathPoint() = default;

    /// A corner.
    constexpr explicit VoPathPoint(VoPoint anchor) : left_(anchor), anchor_(anchor), right_(anchor) {}

    /// A corner ignores `left` and `right`.
    constexpr VoPathPoint(PathPointType type, VoPoint left, VoPoint anchor, VoPoint right)
        : left_(type == PathPointType::kCorner ? anchor : left),
          anchor_(anchor),
          right_(type == PathPointType::kCorner ? anchor : right),
          type_(type) {}

    /// A corner when both direction points lie on the anchor, else a cusp.
    constexpr VoPathPoint(VoPoint left, VoPoint anchor, VoPoint right)
        : VoPathPoint(left == anchor && right == anchor ? PathPointType::kCorner : PathPointType::kCusp, left, anchor,
                      right) {}

    constexpr PathPointType GetAnchorType() const { return type_; }
    constexpr bool IsCorner() const { return type_ == PathPointType::kCorner; }
    constexpr VoPoint GetAnchorPoint() const { return anchor_; }
    constexpr VoPoint GetLeftDirPoint() const { return left_; }
    constexpr VoPoint GetRightDirPoint() const { return right_; }

    /// Of all three points.
    constexpr VoRect GetBoundingBox() const { return VoRect::Spanning(left_, right_).Expand(anchor_); }

    constexpr VoPathPoint& TransformPoints(const VoMatrix& matrix) {
        left_ = matrix.Transform(left_);
        anchor_ = matrix.Transform(anchor_);
        right_ = matrix.Transform(right_);
        return *this;
    }

    /// Exchanges the direction points.
    constexpr void Flip() { std::swap(left_, right_); }

    /// Drags one direction point. A smooth point swings the other one into line, keeping its length; a corner becomes
    /// a cusp.
    void ModifyPoint(Handle handle, VoPoint position);

    /// Type, anchor and, unless it is a corner, the left and right direction points.
    void ReadWrite(IVoStream& stream);

    friend constexpr bool operator==(const VoPathPoint&, const VoPathPoint&) = default;

private:
    VoPoint left_;
    VoPoint anchor_;
    VoPoint right_;
    PathPointType type_ = PathPointType::kCorner;
};
