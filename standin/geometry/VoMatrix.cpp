#include "host/geometry/VoMatrix.h"

#include <cmath>
#include <numbers>

#include "host/values/IVoStream.h"

namespace {

constexpr VoReal kRadiansPerDegree = std::numbers::pi / 180;

/// A non-finite matrix counts as invertible, so that what is wrong with it shows in the result.
bool HasInverse(const VoMatrix& m) { return !std::isinf(1 / m.Determinant()); }

VoReal SnapToUnit(VoReal scale) { return AreEqual(std::abs(scale), 1) ? std::copysign(1.0, scale) : scale; }

/// The factors that turn the unit square into the parallelogram of two vectors.
struct Shape {
    VoReal length = 0;        ///< Of the leading vector.
    VoReal height = 0;        ///< Of the other one above it; negative for a mirror.
    VoReal slope = 0;         ///< By which the other one leans.
    VoPoint direction{1, 0};  ///< Of the leading vector.
};

Shape Measure(VoPoint leading, VoPoint other) {
    const VoReal length = Length(leading);
    if (length == 0) {
        const VoReal height = Length(other);
        return height == 0 ? Shape{} : Shape{0, SnapToUnit(height), 0, VoPoint{other.y, -other.x} / height};
    }
    const VoPoint direction = leading / length;
    const VoReal height = Cross(direction, other);
    const VoReal lean = Dot(direction, other);
    // Rounding can leave two vectors in line a hair's breadth apart, which is not a skew.
    if (std::abs(height) < std::abs(lean) * 1e-15 || height == 0) return {SnapToUnit(length), 0, 0, direction};
    const VoReal slope = lean / height;
    return {SnapToUnit(length), SnapToUnit(height), IsZero(slope) ? 0 : slope, direction};
}

}  // namespace

VoMatrix VoMatrix::Rotation(VoReal degrees) {
    // Whole quarter turns are taken out and made by exchanging, which is exact.
    int quarters = 0;
    const VoReal rest = std::remquo(degrees, 90.0, &quarters) * kRadiansPerDegree;
    VoPoint xAxis{std::cos(rest), std::sin(rest)};
    for (int turn = 0; turn < (quarters & 3); ++turn) xAxis = {0 - xAxis.y, xAxis.x};
    return {xAxis.x, xAxis.y, 0 - xAxis.y, xAxis.x, 0, 0};
}

VoMatrix VoMatrix::HorizontalSkew(VoReal degrees) { return {1, 0, std::tan(degrees * kRadiansPerDegree), 1, 0, 0}; }

VoMatrix VoMatrix::Compose(const TransformValues& values, FactorOrder order) {
    const VoMatrix scale = Scaling(values.scaleX, values.scaleY);
    const VoMatrix skew{1, 0, values.skewSlope, 1, 0, 0};
    const VoMatrix rotation{values.cosine, values.sine, -values.sine, values.cosine, 0, 0};
    VoMatrix result = order == FactorOrder::kScaleSkewRotate ? scale * skew * rotation : rotation * skew * scale;
    return result.TranslateTo(values.translationX, values.translationY);
}

VoMatrix VoMatrix::Inverse() const {
    if (!HasInverse(*this)) return {};
    const VoReal determinant = Determinant();
    VoMatrix inverse{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    return inverse.Translate(-inverse.TransformOffset(GetTranslation()));
}

VoMatrix& VoMatrix::PermuteLeftPast(const VoMatrix& m) {
    if (!HasInverse(m)) return *this;
    // Moving an item over and over must not wear its rotation and scale away.
    if (IsExactlyTranslation()) return *this = Translation(m.Inverse().TransformOffset(GetTranslation()));
    return *this = m * *this * m.Inverse();
}

bool VoMatrix::IsFinite() const {
    return std::ranges::all_of(Elements(), [](VoReal element) { return std::isfinite(element); });
}

TransformValues VoMatrix::GetTransformValues(FactorOrder order) const {
    if (order == FactorOrder::kScaleSkewRotate) {
        const auto [length, height, slope, direction] = Measure({a, b}, {c, d});
        return {length, height, slope, direction.x, direction.y, e, f};
    }
    // The reverse order is the same problem for the columns, with x and y exchanged.
    const auto [length, height, slope, direction] = Measure({d, b}, {c, a});
    return {height, length, slope, direction.x, direction.y, e, f};
}

MatrixInfo VoMatrix::GetMatrixInfo() const {
    const TransformValues values = GetTransformValues();
    const VoReal angle = std::atan2(values.sine, values.cosine) / kRadiansPerDegree;
    const VoReal turn = angle < 0 ? angle + 360 : angle;
    return {IsZero(angle) ? 0 : turn, std::atan(values.skewSlope) / kRadiansPerDegree, values.scaleX, values.scaleY};
}

MatrixContent VoMatrix::GetMatrixContent() const {
    const TransformValues values = GetTransformValues();
    MatrixContent content = MatrixContent::kNone;
    if (values.scaleX != 1 || values.scaleY != 1) content |= MatrixContent::kScale;
    if (values.skewSlope != 0) content |= MatrixContent::kSkew;
    if (VoPoint{values.cosine, values.sine} != VoPoint{1, 0}) content |= MatrixContent::kRotation;
    if (GetTranslation() != VoPoint{}) content |= MatrixContent::kTranslation;
    return content;
}

void VoMatrix::ReadWrite(IVoStream& stream) {
    for (VoReal* element : {&a, &b, &c, &d, &e, &f}) stream.XferReal(*element);
}
