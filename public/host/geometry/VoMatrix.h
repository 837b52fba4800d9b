#pragma once

#include <array>
#include <cstdint>

#include "host/geometry/MatrixContent.h"
#include "host/geometry/VoRect.h"

/// The order in which the factors of a matrix apply. Translation always comes last.
enum class FactorOrder : int32_t {
    kScaleSkewRotate = 0,   ///< A mirror's sign goes on `scaleY`: diag(-1, 1) is scaleY -1 turned by 180 degrees.
    kRotateSkewScale = 14,  ///< A mirror's sign goes on `scaleX`.
};

/// The factors of a matrix. A scale within the tolerance of 1 or -1 is exactly that, and a vanishing skew exactly 0.
struct TransformValues {
    VoReal scaleX = 1;
    VoReal scaleY = 1;
    VoReal skewSlope = 0;
    VoReal cosine = 1;
    VoReal sine = 0;
    VoReal translationX = 0;
    VoReal translationY = 0;
};

/// The factors in the order scale, skew, rotate, with angles in degrees.
struct MatrixInfo {
    VoReal rotationAngle = 0;  ///< In [0, 360), clockwise on the page.
    VoReal skewAngle = 0;      ///< In (-90, 90).
    VoReal scaleX = 1;
    VoReal scaleY = 1;
};

/// The affine map x' = ax + cy + e, y' = bx + dy + f.
///
/// `A * B` applies A first. `Scale`, `Rotate`, `Translate` and `SkewHorizontal` concatenate on the right, so they act
/// after what the matrix already does. Angles are in degrees. A singular matrix never gives rise to NaN.
struct VoMatrix {
    VoReal a = 1;
    VoReal b = 0;
    VoReal c = 0;
    VoReal d = 1;
    VoReal e = 0;
    VoReal f = 0;

    static constexpr VoMatrix Scaling(VoReal x, VoReal y) { return {x, 0, 0, y, 0, 0}; }
    static constexpr VoMatrix Translation(VoReal x, VoReal y) { return {1, 0, 0, 1, x, y}; }
    static constexpr VoMatrix Translation(VoPoint offset) { return Translation(offset.x, offset.y); }
    /// (cos, sin, -sin, cos): clockwise on the page, and exact at multiples of 90.
    static VoMatrix Rotation(VoReal degrees);
    /// (1, 0, tan, 1).
    static VoMatrix HorizontalSkew(VoReal degrees);
    /// The reverse of `GetTransformValues`.
    static VoMatrix Compose(const TransformValues& values, FactorOrder order = FactorOrder::kScaleSkewRotate);

    friend constexpr VoMatrix operator*(const VoMatrix& first, const VoMatrix& then) {
        const VoPoint xAxis = then.TransformOffset({first.a, first.b});
        const VoPoint yAxis = then.TransformOffset({first.c, first.d});
        const VoPoint origin = then.Transform(first.GetTranslation());
        return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
    }
    constexpr VoMatrix& PreConcat(const VoMatrix& first) { return *this = first * *this; }
    constexpr VoMatrix& PostConcat(const VoMatrix& then) { return *this = *this * then; }

    constexpr VoMatrix& Scale(VoReal x, VoReal y) { return PostConcat(Scaling(x, y)); }
    constexpr VoMatrix& Translate(VoReal x, VoReal y) { return TranslateTo(e + x, f + y); }
    constexpr VoMatrix& Translate(VoPoint offset) { return Translate(offset.x, offset.y); }
    VoMatrix& Rotate(VoReal degrees) { return PostConcat(Rotation(degrees)); }
    VoMatrix& SkewHorizontal(VoReal degrees) { return PostConcat(HorizontalSkew(degrees)); }

    /// Replaces the translation.
    constexpr VoMatrix& TranslateTo(VoReal x, VoReal y) { return *this = {a, b, c, d, x, y}; }

    /// The same change, made about `origin` instead of (0, 0).
    [[nodiscard]] constexpr VoMatrix About(VoPoint origin) const {
        return VoMatrix(*this).Translate(origin - TransformOffset(origin));
    }

    /// The identity when there is no inverse.
    [[nodiscard]] VoMatrix Inverse() const;
    VoMatrix& Invert() { return *this = Inverse(); }

    /// Turns a change that acts after `m` into the one that has the same effect before it: this becomes
    /// m * this * inverse(m). A translation stays exactly a translation. No change when `m` has no inverse.
    VoMatrix& PermuteLeftPast(const VoMatrix& m);

    [[nodiscard]] constexpr VoPoint Transform(VoPoint p) const { return TransformOffset(p) + GetTranslation(); }

    /// The normalised box of the four mapped corners.
    [[nodiscard]] constexpr VoRect Transform(const VoRect& r) const {
        return VoRect::Spanning(Transform(r.LeftTop()), Transform(r.RightBottom()))
            .Expand(Transform(r.RightTop()))
            .Expand(Transform(r.LeftBottom()));
    }

    /// Leaves the translation out.
    [[nodiscard]] constexpr VoPoint TransformOffset(VoPoint p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }

    constexpr VoReal Determinant() const { return a * d - b * c; }

    /// Within the tolerance.
    constexpr bool IsIdentity() const { return *this == VoMatrix{}; }
    constexpr bool exactly_identity() const { return IsExactlyTranslation() && e == 0 && f == 0; }
    constexpr bool IsExactlyTranslation() const { return a == 1 && b == 0 && c == 0 && d == 1; }
    /// Whether upright rectangles stay upright.
    constexpr bool PreservesBoxes() const { return (IsZero(b) && IsZero(c)) || (IsZero(a) && IsZero(d)); }
    bool IsFinite() const;

    /// A singular matrix has a zero scale and no skew.
    TransformValues GetTransformValues(FactorOrder order = FactorOrder::kScaleSkewRotate) const;
    MatrixInfo GetMatrixInfo() const;
    /// The factors, in the order scale, skew, rotate, that are not the identity's.
    MatrixContent GetMatrixContent() const;

    VoReal GetXScale() const { return GetTransformValues().scaleX; }
    VoReal GetYScale() const { return GetTransformValues().scaleY; }
    VoReal GetXSkewAngle() const { return GetMatrixInfo().skewAngle; }
    VoReal GetRotationAngle() const { return GetMatrixInfo().rotationAngle; }
    constexpr VoReal GetXTranslation() const { return e; }
    constexpr VoReal GetYTranslation() const { return f; }
    constexpr VoPoint GetTranslation() const { return {e, f}; }

    constexpr std::array<VoReal, 6> Elements() const { return {a, b, c, d, e, f}; }
    static constexpr VoMatrix FromElements(const std::array<VoReal, 6>& m) {
        return {m[0], m[1], m[2], m[3], m[4], m[5]};
    }

    void ReadWrite(IVoStream& stream);

    friend constexpr bool operator==(const VoMatrix& m, const VoMatrix& n) {
        return AreEqual(m.a, n.a) && AreEqual(m.b, n.b) && AreEqual(m.c, n.c) && AreEqual(m.d, n.d) &&
               AreEqual(m.e, n.e) && AreEqual(m.f, n.f);
    }
};
