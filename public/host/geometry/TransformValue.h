#pragma once

#include <optional>

#include "host/geometry/VoMatrix.h"

namespace Transform {

/// A transformation: either a matrix to apply on top of what an item has, or components to set.
struct TransformValue {
    VoMatrix matrix{};

    /// When present, these components of each item become the matrix's, and its others stay.
    std::optional<MatrixContent> explicitContent{};

    static constexpr TransformValue By(const VoMatrix& matrix) { return {matrix}; }
    static constexpr TransformValue TranslateBy(VoPoint offset) { return By(VoMatrix::Translation(offset)); }
    static constexpr TransformValue ScaleBy(VoReal x, VoReal y) { return By(VoMatrix::Scaling(x, y)); }
    static TransformValue RotateBy(VoReal degrees) { return By(VoMatrix::Rotation(degrees)); }
    static TransformValue SkewBy(VoReal degrees) { return By(VoMatrix::HorizontalSkew(degrees)); }

    static constexpr TransformValue To(const VoMatrix& matrix, MatrixContent content = MatrixContent::kAll) {
        return {matrix, content};
    }
    /// A negative factor mirrors its own axis.
    static constexpr TransformValue ScaleTo(VoReal x, VoReal y) {
        return To(VoMatrix::Scaling(x, y), MatrixContent::kScale);
    }
    static TransformValue RotateTo(VoReal degrees) { return To(VoMatrix::Rotation(degrees), MatrixContent::kRotation); }
    static TransformValue SkewTo(VoReal degrees) { return To(VoMatrix::HorizontalSkew(degrees), MatrixContent::kSkew); }

    /// Takes away scale, skew and rotation, and keeps the position.
    static constexpr TransformValue Cleared() { return To({}, MatrixContent::kAllButTranslation); }

    /// The explicit content, or else the matrix's own.
    MatrixContent GetContent() const { return explicitContent ? *explicitContent : matrix.GetMatrixContent(); }

    friend constexpr bool operator==(const TransformValue&, const TransformValue&) = default;
};

}  // namespace Transform
